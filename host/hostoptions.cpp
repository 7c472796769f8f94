/*
 * Turns option text from a command line or the environment into a bot speed, a bot skill and a
 * time scale. Each parser gives nullopt for text it does not accept. boundedTimeScale holds a time
 * scale to the range the clocks use.
 */
#include "host/hostoptions.h"

#include <algorithm>
#include <cmath>

namespace quintara::host {

std::optional<BotSpeed> botSpeedFromText(const QString& text)
{
    // Lowering first lets "Fast" or "SLOW" match, but spaces are not trimmed, so " fast" is
    // refused.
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

std::optional<double> timeScaleFromText(const QString& text)
{
    bool ok = false;
    const double scale = text.trimmed().toDouble(&ok);
    // isfinite comes before the range test because NaN fails both comparisons and would otherwise
    // be accepted.
    if (!ok || !std::isfinite(scale) || scale < kMinTimeScale || scale > kMaxTimeScale)
        return std::nullopt;
    return scale;
}

QString timeScaleRefused(const QString& source, const QString& text)
{
    return QStringLiteral("%1 must be a number from %2 to %3, not '%4'")
        .arg(source, QString::number(kMinTimeScale), QString::number(kMaxTimeScale), text);
}

double boundedTimeScale(double scale)
{
    // Zero, negative and NaN fall back to 1.0; for example 250 becomes 100 and 0.0001 becomes
    // 0.001.
    if (!std::isfinite(scale) || scale <= 0)
        return 1.0;
    return std::clamp(scale, kMinTimeScale, kMaxTimeScale);
}

} // namespace quintara::host
