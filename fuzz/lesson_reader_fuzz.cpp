// libFuzzer target: the lesson reader must accept or refuse any bytes without
// crashing, say why it refuses, and whatever it accepts must write back to a
// file that reads as the same lesson (its instructions and marks included),
// with instructions no longer than a lesson's may be.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/lessons/lesson_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soravel;
    const LessonReading r = readLesson(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!r.lesson) {
        if (r.error.isEmpty())
            std::abort();
        return 0;
    }
    if (r.lesson->instructions.size() > kLessonInstructionsMax)
        std::abort();
    const LessonReading back = readLesson(writeLesson(*r.lesson));
    if (!back.lesson || !(*back.lesson == *r.lesson))
        std::abort();
    return 0;
}
