// The resources are linked into this library; nothing else lives here.
namespace soravel {
int assetsLinked() { return 1; }
} // namespace soravel
