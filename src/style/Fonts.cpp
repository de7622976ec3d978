/*
 * Builds fonts by family name, each with a style hint that steers Qt's substitute when the family
 * is missing.
 */
#include "Fonts.h"

#include <QStringList>

QFont SansFont(const QString& family, int pixels)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QFont CourierNewFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}
