// Sorting of the arrays the planar booleans make in an order of their own: both sorts need an order
// that ranks every two elements (none equivalent), so that the result is the one order however it
// is reached, and take the general sort where the arrays do not come as they expect.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

// Sorts an array that comes nearly in order, as the sweep makes its arrays strip by strip: an
// insertion sort finds the order at once, and gives up for a sort of the whole array when it has
// moved elements more often than a few times their number.
template <class It, class Vor> void Nachsortieren(It anfang, It ende, Vor vor)
{
    if (anfang == ende)
        return;
    std::size_t nSchritte = 4 * static_cast<std::size_t>(ende - anfang) + 16;
    for (It j = std::next(anfang); j != ende; ++j)
    {
        // An element in order after the one before stays, unmoved.
        if (!vor(*j, *std::prev(j)))
            continue;
        auto element = std::move(*j);
        It i = j;
        for (; i != anfang && vor(element, *std::prev(i)) && nSchritte > 0; --i, --nSchritte)
            *i = std::move(*std::prev(i));
        *i = std::move(element);
        if (nSchritte == 0)
        {
            std::sort(anfang, ende, vor);
            return;
        }
    }
}

// Sorts an array made of a few rising and falling runs, as the corners of an outline give their x
// in the order of the outline: the runs are found in one pass, the falling ones turned round, and
// merged pair by pair through hilfe. laeufe is room for where the runs start. An array of many
// short runs, and a short array, is sorted as a whole, a very short one by insertion.
template <class T, class Vor>
void LaeufeMischen(std::vector<T>& werte, Vor vor, std::vector<T>& hilfe, std::vector<std::size_t>& laeufe)
{
    // Each merge of all runs moves every element once: beyond a few runs the general sort is faster.
    constexpr std::size_t MaxLaeufe = 8;
    const std::size_t n = werte.size();
    if (n <= 12)
    {
        Nachsortieren(werte.begin(), werte.end(), vor);
        return;
    }
    if (n < 64)
    {
        std::sort(werte.begin(), werte.end(), vor);
        return;
    }
    laeufe.clear();
    for (std::size_t a = 0, e = 0; a < n; a = e)
    {
        laeufe.push_back(a);
        e = a + 1;
        if (e < n && vor(werte[e], werte[a]))
        {
            while (e < n && vor(werte[e], werte[e - 1]))
                ++e;
            std::reverse(werte.begin() + static_cast<std::ptrdiff_t>(a),
                         werte.begin() + static_cast<std::ptrdiff_t>(e));
        }
        else
            while (e < n && !vor(werte[e], werte[e - 1]))
                ++e;
        if (laeufe.size() > MaxLaeufe)
        {
            std::sort(werte.begin(), werte.end(), vor);
            return;
        }
    }
    laeufe.push_back(n);
    hilfe.resize(n);
    while (laeufe.size() > 2)
    {
        // Each two neighbouring runs become one; a run left over is taken as it is.
        std::size_t nNeu = 0;
        for (std::size_t r = 0; r + 1 < laeufe.size(); r += 2)
        {
            const auto anfang = werte.begin() + static_cast<std::ptrdiff_t>(laeufe[r]);
            const auto mitte = werte.begin() + static_cast<std::ptrdiff_t>(laeufe[r + 1]);
            const auto ende =
                werte.begin() + static_cast<std::ptrdiff_t>(laeufe[std::min(r + 2, laeufe.size() - 1)]);
            std::merge(std::make_move_iterator(anfang), std::make_move_iterator(mitte),
                       std::make_move_iterator(mitte), std::make_move_iterator(ende),
                       hilfe.begin() + static_cast<std::ptrdiff_t>(laeufe[r]), vor);
            laeufe[nNeu++] = laeufe[r];
        }
        laeufe[nNeu++] = n;
        laeufe.resize(nNeu);
        werte.swap(hilfe);
    }
}
