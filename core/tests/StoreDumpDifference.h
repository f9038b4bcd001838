// What tells two dumps of a store apart, for the message of a test that compares them.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

// The lines that only one of the dumps has ("-" before, "+" after), each cut short around where it
// parts from the most alike line of the other dump; empty when the dumps are the same.
inline std::string DumpDifference(const std::vector<std::string>& before,
                                  const std::vector<std::string>& after)
{
    constexpr std::size_t nShown = 40;
    constexpr std::size_t nBefore = 40;
    constexpr std::size_t nAfter = 120;
    std::vector<std::string> removed;
    std::vector<std::string> added;
    std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                        std::back_inserter(removed));
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
    std::string text;
    auto add = [&](const std::vector<std::string>& lines, const std::vector<std::string>& others, char cSign)
    {
        for (std::size_t i = 0; i < lines.size() && i < nShown; ++i)
        {
            const std::string& line = lines[i];
            std::size_t nSame = 0;
            for (const std::string& other : others)
                nSame = std::max(
                    nSame, static_cast<std::size_t>(
                               std::mismatch(line.begin(), line.end(), other.begin(), other.end()).first -
                               line.begin()));
            const std::size_t nClass = line.find(' ');
            const std::size_t nFrom = nSame > nClass + nBefore ? nSame - nBefore : nClass;
            text += cSign + line.substr(0, nClass) + " at " + std::to_string(nSame) + ": " +
                    line.substr(nFrom, nSame - nFrom) + " | " + line.substr(nSame, nAfter) + '\n';
        }
        if (lines.size() > nShown)
            text += cSign + std::string(" and ") + std::to_string(lines.size() - nShown) + " more\n";
    };
    add(removed, added, '-');
    add(added, removed, '+');
    return text;
}
