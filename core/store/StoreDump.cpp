#include "core/store/StoreDump.h"

#include "core/TamArchive.h"
#include "core/store/HashSet.h"
#include "platform/base/File.h"
#include "platform/base/PointerIndex.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace
{
// The numbers under which the store's objects are written: above every number that an archive
// gives the objects it writes whole.
constexpr DWORD kFirstNumber = 0x40000000;

void AppendHex(std::string& text, const BYTE* pBytes, std::size_t nBytes)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < nBytes; ++i)
        text += {digits[pBytes[i] >> 4], digits[pBytes[i] & 15]};
}

// The store and its objects by place (the store at 0), each with the number it is written under,
// and, while asked to, the places of the objects that an object refers to.
class CStoreNumbers : public CArchiveKnownObjects
{
public:
    CStoreNumbers(const CHashSet& store, const std::vector<CRefObject*>& objects) : m_numbers(objects.size() + 1)
    {
        m_places.Reserve(objects.size() + 1);
        m_places.Insert(&store, 0);
        for (std::size_t i = 0; i < objects.size(); ++i)
            m_places.Insert(objects[i], static_cast<DWORD>(i + 1));
    }
    const DWORD* NumberOf(const CObject* pOb) override
    {
        const DWORD* pPlace = m_places.Find(pOb);
        if (!pPlace)
            return nullptr;
        if (m_pReferred)
            m_pReferred->push_back(*pPlace);
        return &m_numbers[*pPlace];
    }

    // By place.
    std::vector<DWORD> m_numbers;
    std::vector<DWORD>* m_pReferred = nullptr;

private:
    CPointerIndex m_places;
};

// The object's class name and what its own Serialize writes.
std::string OwnPart(CRefObject& object, CStoreNumbers& numbers)
{
    CMemFile file;
    CTamArchive ar(&file, CArchive::store);
    ar.SetKnownObjects(&numbers);
    try
    {
        object.Serialize(ar);
        ar.Close();
    }
    catch (...)
    {
        ar.Abort();
        throw;
    }
    std::string line = object.GetRuntimeClass()->m_lpszClassName;
    line += ' ';
    const std::string& bytes = file.GetData();
    AppendHex(line, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return line;
}
} // namespace

std::vector<std::string> DumpStore(const CHashSet& store)
{
    std::vector<CRefObject*> objects;
    objects.reserve(store.GetAnzahl());
    for (UINT i = 0; i < store.GetBucketCount(); ++i)
        for (const CHashSetNode* pNode = store.GetBucketHead(i); pNode; pNode = pNode->m_pNext)
            objects.push_back(pNode->m_pElement);
    const std::size_t nObjects = objects.size();
    CStoreNumbers numbers(store, objects);
    numbers.m_numbers[0] = kFirstNumber;

    // Who refers to whom does not change from round to round: the first round notes it.
    std::vector<std::vector<std::size_t>> referrers(nObjects);
    {
        std::vector<DWORD> referred;
        numbers.m_pReferred = &referred;
        for (std::size_t i = 0; i < nObjects; ++i)
        {
            referred.clear();
            OwnPart(*objects[i], numbers);
            for (const DWORD nPlace : referred)
                if (nPlace > 0)
                    referrers[nPlace - 1].push_back(i);
        }
        numbers.m_pReferred = nullptr;
    }

    // The objects are told apart round by round (colour refinement): an object's number is the
    // rank of its number in the round before together with its line, which is written with the
    // numbers of the round before. The first round knows only classes and contents; each further
    // round also the numbers of what an object refers to and what refers to it. Once a round tells
    // no more objects apart, the numbers, and with them the lines, follow from the objects alone.
    std::vector<DWORD> ranks(nObjects, 0);
    std::vector<std::string> lines(nObjects);
    std::vector<std::size_t> order(nObjects);
    std::vector<DWORD> referrerNumbers;
    std::size_t nRanks = nObjects ? 1 : 0;
    for (;;)
    {
        for (std::size_t i = 0; i < nObjects; ++i)
            numbers.m_numbers[i + 1] = kFirstNumber + 1 + ranks[i];
        for (std::size_t i = 0; i < nObjects; ++i)
        {
            lines[i] = OwnPart(*objects[i], numbers);
            referrerNumbers.clear();
            for (const std::size_t nReferrer : referrers[i])
                referrerNumbers.push_back(numbers.m_numbers[nReferrer + 1]);
            std::sort(referrerNumbers.begin(), referrerNumbers.end());
            lines[i] += " <";
            for (const DWORD nNumber : referrerNumbers)
            {
                lines[i] += ' ';
                const BYTE bytes[] = {static_cast<BYTE>(nNumber >> 24), static_cast<BYTE>(nNumber >> 16),
                                      static_cast<BYTE>(nNumber >> 8), static_cast<BYTE>(nNumber)};
                AppendHex(lines[i], bytes, sizeof bytes);
            }
        }

        std::iota(order.begin(), order.end(), std::size_t{0});
        auto key = [&](std::size_t i) { return std::tie(ranks[i], lines[i]); };
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
        std::vector<DWORD> next(nObjects, 0);
        DWORD nNext = 0;
        for (std::size_t n = 0; n < nObjects; ++n)
        {
            if (n > 0 && key(order[n - 1]) != key(order[n]))
                ++nNext;
            next[order[n]] = nNext;
        }
        const std::size_t nFound = nObjects ? nNext + std::size_t{1} : 0;
        if (nFound == nRanks)
            break;
        ranks.swap(next);
        nRanks = nFound;
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}
