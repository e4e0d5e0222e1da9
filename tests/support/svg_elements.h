#pragma once
// What an exported SVG holds, read back with a plain XML reader: each path
// with the stroke and fill it inherits from its groups and how many subpaths
// it draws, each circle with its stroke and fill, and the texts. Figures
// tests compare these with what the surface recorded.

#include <QByteArray>
#include <QColor>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace soravel::test {

struct SvgPath {
    QColor stroke; // invalid: none
    QColor fill;   // invalid: none
    int subpaths = 0;
};

struct SvgContent {
    bool valid = false;
    std::vector<SvgPath> paths;
    std::vector<SvgPath> circles;
    QStringList texts;

    std::vector<SvgPath> strokedIn(const QColor& c) const
    {
        std::vector<SvgPath> out;
        for (const SvgPath& p : paths)
            if (p.stroke == c)
                out.push_back(p);
        return out;
    }
    int subpathsStrokedIn(const QColor& c) const
    {
        int n = 0;
        for (const SvgPath& p : strokedIn(c))
            n += p.subpaths;
        return n;
    }
};

inline SvgContent readSvg(const QByteArray& bytes)
{
    SvgContent out;
    QXmlStreamReader xml(bytes);
    struct Paint {
        QColor stroke, fill;
    };
    std::vector<Paint> stack{{}};
    auto colourOf = [](const QXmlStreamAttributes& a, const char* name, QColor inherited) {
        const QString v = a.value(QLatin1String(name)).toString();
        if (v.isEmpty())
            return inherited;
        return v == QLatin1String("none") ? QColor() : QColor(v);
    };
    bool root = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            root = root || xml.name() == QLatin1String("svg");
            const Paint& up = stack.back();
            Paint here{colourOf(xml.attributes(), "stroke", up.stroke), colourOf(xml.attributes(), "fill", up.fill)};
            if (xml.name() == QLatin1String("path")) {
                const QString d = xml.attributes().value(QLatin1String("d")).toString();
                out.paths.push_back({here.stroke, here.fill, int(d.count(QLatin1Char('M')))});
            } else if (xml.name() == QLatin1String("circle")) {
                out.circles.push_back({here.stroke, here.fill, 1});
            } else if (xml.name() == QLatin1String("text")) {
                out.texts << xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
                continue; // readElementText consumed the end element
            }
            stack.push_back(here);
        } else if (xml.isEndElement()) {
            stack.pop_back();
        }
    }
    out.valid = root && !xml.hasError();
    return out;
}

} // namespace soravel::test
