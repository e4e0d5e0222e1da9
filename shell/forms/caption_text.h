#pragma once
// A caption as shown: "&" marks the access key and is not drawn, "&&" is a
// literal ampersand.

#include <QString>

namespace soravel {

inline QString withoutAccessKey(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return caption;
}

} // namespace soravel
