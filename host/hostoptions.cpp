#include "host/hostoptions.h"

namespace quintara::host {

std::optional<BotSpeed> botSpeedFromText(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("slow"))
        return BotSpeed::Slow;
    if (t == QLatin1String("normal"))
        return BotSpeed::Normal;
    if (t == QLatin1String("fast"))
        return BotSpeed::Fast;
    return std::nullopt;
}

std::optional<BotSkill> botSkillFromText(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("classic"))
        return BotSkill::Classic;
    if (t == QLatin1String("expert"))
        return BotSkill::Expert;
    return std::nullopt;
}

} // namespace quintara::host
