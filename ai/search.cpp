#include "ai/search.h"

#include "ai/valuetable.h"
#include "rules/cards.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace quintara::ai {

namespace {

constexpr float kNoMove = -std::numeric_limits<float>::infinity();

// Where a square sits in its row and in its column.
constexpr int placeInRow(int square)
{
    return square % 5;
}
constexpr int placeInColumn(int square)
{
    return square / 5;
}

LineCards with(LineCards line, int place, int card)
{
    line[static_cast<unsigned>(place)] = card;
    return line;
}

} // namespace

void Position::place(int square, int card)
{
    if (cells[square] == 0)
        --empties;
    else
        replacementDue = false;
    cells[square] = card;
    unseen.remove(card);
}

Position positionOf(const Grid& board, int card, bool replacementDue, std::span<const int> seen)
{
    Position p;
    p.replacementDue = replacementDue;
    for (int r = 1; r <= kGridSize; ++r)
        for (int c = 1; c <= kGridSize; ++c) {
            const int code = board.at(r, c);
            if (!isCard(code))
                continue;
            p.cells[static_cast<unsigned>((r - 1) * kGridSize + c - 1)] = code;
            --p.empties;
            p.unseen.remove(code);
        }
    for (const int code : seen)
        p.unseen.remove(code);
    p.unseen.remove(card);
    return p;
}

int bestSquare(const std::array<float, kSquares>& worth, std::mt19937& engine)
{
    float best = kNoMove;
    for (const float w : worth)
        best = std::max(best, w);
    int ties[kSquares];
    int n = 0;
    for (int s = 0; s < kSquares; ++s)
        if (std::isfinite(worth[s]) && worth[s] >= best - 1e-3f)
            ties[n++] = s;
    return ties[engine() % static_cast<unsigned>(n)];
}

LineCards lineOf(const std::array<int, kSquares>& cells, int line)
{
    LineCards out{};
    for (int i = 0; i < 5; ++i)
        out[i] = line < 5 ? cells[line * 5 + i] : cells[i * 5 + (line - 5)];
    return out;
}

float lineWorth(const ValueTable& table, const LineCards& line, const Unseen& unseen, Stage stage)
{
    const LinePattern p = linePattern(line, unseen);
    if (p.cards == 5 && !stage.replacementDue())
        return static_cast<float>(handPoints(p.shape));
    return table.value(p, stage);
}

float positionWorth(const ValueTable& table, const Position& p)
{
    const Stage stage = p.stage();
    float sum = 0;
    for (int l = 0; l < kLines; ++l)
        sum += lineWorth(table, lineOf(p.cells, l), p.unseen, stage);
    return sum;
}

int finalPoints(const Position& p)
{
    int sum = 0;
    for (int l = 0; l < kLines; ++l)
        sum += linePoints(lineOf(p.cells, l));
    return sum;
}

std::array<float, kSquares> greedyWorths(const ValueTable& table, const Position& p, int card)
{
    std::array<float, kSquares> worth;
    worth.fill(kNoMove);
    Unseen unseen = p.unseen;
    unseen.remove(card);
    // Placing on an empty square and replacing lead to different stages of the round; within
    // each, only the square's row and column change.
    for (int group = 0; group < 2; ++group) {
        const bool replacing = group == 1;
        if (replacing ? !p.replacementDue : p.empties == 0)
            continue;
        const Stage stage = Stage::of(replacing ? p.empties : p.empties - 1,
                                      !replacing && p.replacementDue, unseen.count());
        std::array<float, kLines> base;
        float baseSum = 0;
        std::array<LineCards, kLines> lines;
        for (int l = 0; l < kLines; ++l) {
            lines[l] = lineOf(p.cells, l);
            base[l] = lineWorth(table, lines[l], unseen, stage);
            baseSum += base[l];
        }
        for (int s = 0; s < kSquares; ++s) {
            if ((p.cells[s] != 0) != replacing)
                continue;
            const int r = rowLine(s);
            const int c = columnLine(s);
            worth[s] = baseSum - base[r] - base[c] +
                       lineWorth(table, with(lines[r], placeInRow(s), card), unseen, stage) +
                       lineWorth(table, with(lines[c], placeInColumn(s), card), unseen, stage);
        }
    }
    return worth;
}

namespace {

// One ply of expectation. After the card goes to square m, every unseen card c is equally likely
// next, and will go where it is worth most. Both placements together change at most four lines,
// so the worth of every line with and without c on each of its squares is worked out once for
// the lines as they are, and again only for the row and column of m.
class Lookahead
{
public:
    Lookahead(const ValueTable& table, const Position& p, int card);
    std::array<float, kSquares> worths(std::uint32_t moves);

private:
    // Two placements from now: both on empty squares (A), or one of them the replacement (B).
    enum { A = 0, B = 1 };
    struct LineValues
    {
        float base;                 // the line as it is
        std::array<float, 5> put{}; // with the next card on each square
    };

    LineValues values(const LineCards& line, int next, int stage, unsigned places) const;
    float moveWorth(int m);

    const ValueTable& table_;
    const Position& p_;
    int card_;
    Stage stages_[2];
    bool stageUsed_[2];
    std::array<Unseen, 52> without_; // unseen cards without the next card
    std::array<int, 52> next_;
    int nextCount_ = 0;
    std::array<LineCards, kLines> lines_;
    // Cached for the lines as they are: [stage][line][next card index]
    std::array<std::array<std::array<LineValues, 52>, kLines>, 2> cache_;
    std::array<std::array<float, 52>, 2> cacheSum_;
};

Lookahead::Lookahead(const ValueTable& table, const Position& p, int card)
    : table_(table), p_(p), card_(card)
{
    Unseen unseen = p.unseen;
    unseen.remove(card);
    std::uint64_t bits = unseen.bits();
    while (bits) {
        const int c = std::countr_zero(bits) + 1;
        bits &= bits - 1;
        next_[nextCount_] = c;
        without_[nextCount_] = unseen;
        without_[nextCount_].remove(c);
        ++nextCount_;
    }
    const int unseenAfterNext = unseen.count() - 1;
    stageUsed_[A] = p.empties >= 2;
    stageUsed_[B] = p.replacementDue;
    stages_[A] = Stage::of(p.empties - 2, p.replacementDue, unseenAfterNext);
    stages_[B] = Stage::of(p.empties - 1, false, unseenAfterNext);
    for (int l = 0; l < kLines; ++l)
        lines_[l] = lineOf(p.cells, l);
    if (nextCount_ == 0)
        return;
    for (int st = 0; st < 2; ++st) {
        if (!stageUsed_[st])
            continue;
        for (int j = 0; j < nextCount_; ++j) {
            float sum = 0;
            for (int l = 0; l < kLines; ++l) {
                cache_[st][l][j] = values(lines_[l], j, st, 0x1Fu);
                sum += cache_[st][l][j].base;
            }
            cacheSum_[st][j] = sum;
        }
    }
}

Lookahead::LineValues Lookahead::values(const LineCards& line, int j, int stage,
                                        unsigned places) const
{
    LineValues v;
    const Stage s = stages_[stage];
    const Unseen& u = without_[j];
    v.base = lineWorth(table_, line, u, s);
    for (int i = 0; i < 5; ++i) {
        // On stage A the next card goes to an empty square only.
        if (!((places >> i) & 1u) || (stage == A && line[i] != 0))
            continue;
        v.put[i] = lineWorth(table_, with(line, i, next_[j]), u, s);
    }
    return v;
}

float Lookahead::moveWorth(int m)
{
    Position after = p_;
    after.place(m, card_);
    if (after.cardsToCome() == 0)
        return static_cast<float>(finalPoints(after));
    const bool onEmpty = p_.cells[m] == 0;
    const int row = rowLine(m);
    const int column = columnLine(m);
    const LineCards rowAfter = lineOf(after.cells, row);
    const LineCards columnAfter = lineOf(after.cells, column);

    // Which stage the next card's placement on each square leads to, or -1 where it may not go.
    std::array<int, kSquares> stageOf;
    for (int s = 0; s < kSquares; ++s) {
        if (after.cells[s] == 0)
            stageOf[s] = onEmpty ? A : B;
        else
            stageOf[s] = after.replacementDue ? B : -1;
    }

    double total = 0;
    for (int j = 0; j < nextCount_; ++j) {
        float best = kNoMove;
        for (int st = 0; st < 2; ++st) {
            if (!stageUsed_[st])
                continue;
            bool any = false;
            for (int s = 0; s < kSquares && !any; ++s)
                any = stageOf[s] == st;
            if (!any)
                continue;
            const LineValues r = values(rowAfter, j, st, 0x1Fu);
            const LineValues c = values(columnAfter, j, st, 0x1Fu);
            const auto& cache = cache_[st];
            const float sum =
                cacheSum_[st][j] - cache[row][j].base - cache[column][j].base + r.base + c.base;
            auto line = [&](int l) -> const LineValues& {
                return l == row ? r : l == column ? c : cache[l][j];
            };
            for (int s = 0; s < kSquares; ++s) {
                if (stageOf[s] != st)
                    continue;
                const LineValues& lr = line(rowLine(s));
                const LineValues& lc = line(columnLine(s));
                const float w =
                    sum - lr.base - lc.base + lr.put[placeInRow(s)] + lc.put[placeInColumn(s)];
                best = std::max(best, w);
            }
        }
        total += best;
    }
    return static_cast<float>(total / nextCount_);
}

std::array<float, kSquares> Lookahead::worths(std::uint32_t moves)
{
    std::array<float, kSquares> worth;
    worth.fill(kNoMove);
    for (int m = 0; m < kSquares; ++m)
        if (((moves >> m) & 1u) && p_.canTake(m))
            worth[m] = moveWorth(m);
    return worth;
}

} // namespace

std::array<float, kSquares> lookaheadWorths(const ValueTable& table, const Position& p, int card,
                                            std::uint32_t moves)
{
    // The cache is large; keep it off the stack.
    auto search = std::make_unique<Lookahead>(table, p, card);
    return search->worths(moves);
}

namespace {

// The best squares by worth, best first; ties go to the lower square.
int bestSquares(const std::array<float, kSquares>& worth, int most, std::array<int, kSquares>& out)
{
    int n = 0;
    for (int s = 0; s < kSquares; ++s)
        if (worth[s] != kNoMove)
            out[n++] = s;
    std::stable_sort(out.begin(), out.begin() + n,
                     [&](int a, int b) { return worth[a] > worth[b]; });
    return std::min(n, most);
}

} // namespace

std::array<float, kSquares> deepWorths(const ValueTable& table, const Position& p, int card,
                                       const DeepSearch& reach)
{
    const auto shallow = lookaheadWorths(table, p, card);
    // With one card or none to come after this one, one ply is already exact.
    if (p.cardsToCome() <= 2)
        return shallow;
    std::array<int, kSquares> order;
    const int n = bestSquares(shallow, reach.candidates, order);
    int close = 0;
    while (close < n && shallow[order[close]] >= shallow[order[0]] - reach.margin)
        ++close;
    if (close < 2)
        return shallow;

    std::array<float, kSquares> worth;
    worth.fill(kNoMove);
    for (int i = 0; i < close; ++i) {
        const int m = order[i];
        Position after = p;
        after.place(m, card);
        double total = 0;
        int count = 0;
        std::uint64_t bits = after.unseen.bits();
        while (bits) {
            const int next = std::countr_zero(bits) + 1;
            bits &= bits - 1;
            Position dealt = after;
            dealt.unseen.remove(next);
            std::array<int, kSquares> replies;
            const int r = bestSquares(greedyWorths(table, dealt, next), reach.replies, replies);
            std::uint32_t mask = 0;
            for (int k = 0; k < r; ++k)
                mask |= 1u << replies[k];
            const auto reply = lookaheadWorths(table, dealt, next, mask);
            total += *std::max_element(reply.begin(), reply.end());
            ++count;
        }
        worth[m] = static_cast<float>(total / count);
    }
    return worth;
}

} // namespace quintara::ai
