/*
 * Splits a run of measured letters into lines. breakLines cuts the run into paragraphs at the line
 * breaks, breakParagraph cuts a paragraph into lines, and countFitting says how many letters the
 * next line takes. The indices in a Line count from the start of the whole run, so a caller can
 * apply them to the letters it passed in.
 */
#include "engine/text/Lines.h"

#include <algorithm>

namespace engine {
namespace {

/// Text that was measured to fit must not wrap for a rounding error.
constexpr float kWidthTolerance = 0.01F;

bool mayBreakBetween(const Letter& before, const Letter& after) {
    return before.code == ' ' || before.code == kObjectCharacter || after.code == kObjectCharacter;
}

/// How many letters of a paragraph go on its next line: one at least, and the spaces after the last word.
std::size_t countFitting(std::span<const Letter> letters, float maxWidth) {
    float width = letters.front().advance;
    std::size_t lastBreak = 0;
    for (std::size_t i = 1; i < letters.size(); ++i) {
        width += letters[i].lead + letters[i].advance;
        // A space widens the line but never makes it wrap, so spaces past the edge stay with the
        // word before them.
        if (letters[i].code == ' ') {
            continue;
        }
        if (mayBreakBetween(letters[i - 1], letters[i])) {
            lastBreak = i;
        }
        // With advances of 10, no kerning and a width of 35, "ab cd" goes over at 'c' (40) and
        // gives 3, the letters of "ab ". Without a break so far the word is cut at i, which is at
        // least 1, so breakParagraph always moves on.
        if (width > maxWidth + kWidthTolerance) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return letters.size();
}

void breakParagraph(std::span<const Letter> letters, std::size_t begin, float maxWidth,
                    std::vector<Line>& lines) {
    // The body runs once even for an empty paragraph, so that a blank line gets its Line.
    do {
        const bool mayWrap = maxWidth > 0 && begin < letters.size();
        const std::size_t next =
            mayWrap ? begin + countFitting(letters.subspan(begin), maxWidth) : letters.size();
        std::size_t end = next;
        // Spaces are trimmed only where the line wrapped; at the end of a paragraph they stay and
        // count in the width.
        while (next < letters.size() && end > begin && letters[end - 1].code == ' ') {
            --end;
        }
        lines.push_back({begin, end, measureWidth(letters.subspan(begin, end - begin))});
        begin = next;
    } while (begin < letters.size());
}

} // namespace

float measureWidth(std::span<const Letter> letters) {
    // Starting at minus the first lead cancels the kerning that the loop adds for the first
    // letter.
    float width = letters.empty() ? 0 : -letters.front().lead;
    for (const Letter& letter : letters) {
        width += letter.lead + letter.advance;
    }
    return width;
}

void breakLines(std::span<const Letter> letters, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    std::size_t begin = 0;
    // The end of the run closes a paragraph as '\n' does, so "a\n" gives two lines, the second one
    // empty.
    for (std::size_t end = 0; end <= letters.size() && !letters.empty(); ++end) {
        if (end == letters.size() || letters[end].code == '\n') {
            breakParagraph(letters.first(end), begin, maxWidth, lines);
            begin = end + 1;
        }
    }
}

} // namespace engine
