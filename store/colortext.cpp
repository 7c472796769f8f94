#include "store/colortext.h"

#include "store/hexdigits.h"

#include <array>
#include <limits>

namespace quintara::store {

namespace {

struct NamedColor
{
    const char* name;
    ColorValue value;
};

constexpr ColorValue sys(int index)
{
    return colors::clSystemColor | static_cast<ColorValue>(index);
}

// In this order: when two names share a value, the first is the one written.
constexpr std::array<NamedColor, 42> kNames{{
    {"clBlack", 0x000000},        {"clMaroon", 0x000080},
    {"clGreen", 0x008000},        {"clOlive", 0x008080},
    {"clNavy", 0x800000},         {"clPurple", 0x800080},
    {"clTeal", 0x808000},         {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},       {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},         {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},         {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},         {"clWhite", 0xFFFFFF},
    {"clScrollBar", sys(0)},      {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},  {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},           {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},     {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},  {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},  {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)}, {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},     {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},       {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},  {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},       {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},        {"clNone", colors::clNone},
}};

// The classic desktop scheme, by system colour index, as 0x00BBGGRR.
constexpr std::array<ColorValue, 25> kClassicSystemColors{
    0xC0C0C0, // scroll bar
    0x808000, // desktop (teal)
    0x800000, // active caption (navy)
    0x808080, // inactive caption
    0xC0C0C0, // menu
    0xFFFFFF, // window
    0x000000, // window frame
    0x000000, // menu text
    0x000000, // window text
    0xFFFFFF, // caption text
    0xC0C0C0, // active border
    0xC0C0C0, // inactive border
    0x808080, // application workspace
    0x800000, // highlight (navy)
    0xFFFFFF, // highlight text
    0xC0C0C0, // button face
    0x808080, // button shadow
    0x808080, // grey text
    0x000000, // button text
    0xC0C0C0, // inactive caption text
    0xFFFFFF, // button highlight
    0x000000, // 3D dark shadow
    0xC0C0C0, // 3D light
    0x000000, // tooltip text
    0xE1FFFF, // tooltip background (pale yellow)
};

// A signed 32-bit decimal number, its bits taken as the colour (system colours are negative).
std::optional<ColorValue> readDecimal(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (negative)
        value = -value;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<ColorValue>(static_cast<qint32>(value));
}

} // namespace

std::optional<ColorValue> readColorText(QStringView text)
{
    for (const NamedColor& named : kNames) {
        if (text.compare(QLatin1StringView(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    if (text.startsWith(u'$'))
        return readHexDigits(text.mid(1));
    return readDecimal(text);
}

QString colorText(ColorValue color)
{
    for (const NamedColor& named : kNames) {
        if (named.value == color)
            return QLatin1StringView(named.name);
    }
    return QStringLiteral("$%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<ColorValue> drawableColor(ColorValue color)
{
    if ((color & 0xFF000000) == 0)
        return color;
    if ((color & 0xFF000000) == colors::clSystemColor) {
        const ColorValue index = color & 0x00FFFFFF;
        if (index < kClassicSystemColors.size())
            return kClassicSystemColors[index];
    }
    return std::nullopt;
}

} // namespace quintara::store
