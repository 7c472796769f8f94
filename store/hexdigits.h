#pragma once

#include <QStringView>
#include <optional>

namespace quintara::store {

// One to eight hexadecimal digits, either case, as the settings file writes colours and "$"/"0x"
// numbers; anything else is not a number. Shared by the colour texts and the integer reader so
// the two cannot drift apart.
inline std::optional<quint32> readHexDigits(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : digits) {
        const char16_t u = c.unicode();
        int d = -1;
        if (u >= '0' && u <= '9')
            d = u - '0';
        else if (u >= 'a' && u <= 'f')
            d = u - 'a' + 10;
        else if (u >= 'A' && u <= 'F')
            d = u - 'A' + 10;
        if (d < 0)
            return std::nullopt;
        value = (value << 4) | static_cast<quint32>(d);
    }
    return value;
}

} // namespace quintara::store
