#include "core/store/StoreDump.h"

#include "core/TamArchive.h"
#include "core/store/HashSet.h"
#include "platform/base/File.h"
#include "platform/base/PointerIndex.h"

#include <algorithm>
#include <numeric>
#include <tuple>
#include <utility>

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

void AppendNumber(std::string& text, DWORD nNumber)
{
    const BYTE bytes[] = {static_cast<BYTE>(nNumber >> 24), static_cast<BYTE>(nNumber >> 16),
                          static_cast<BYTE>(nNumber >> 8), static_cast<BYTE>(nNumber)};
    AppendHex(text, bytes, sizeof bytes);
}

// The store and the objects by place (the store at 0), each with the number it is written under,
// and, while asked to, the places of the objects that an object refers to. While it finds, every
// object that a write would write whole takes the next place.
class CObjectNumbers : public CArchiveKnownObjects
{
public:
    CObjectNumbers(const CHashSet& store, const std::vector<CObject*>& stored)
        : m_objects(1, const_cast<CHashSet*>(static_cast<const CHashSet*>(&store)))
    {
        m_places.Insert(&store, 0);
        for (CObject* pObject : stored)
            Add(pObject);
    }
    const DWORD* NumberOf(const CObject* pOb) override
    {
        const DWORD* pPlace = PlaceOf(pOb);
        if (pPlace && m_pReferred)
            m_pReferred->push_back(*pPlace);
        return pPlace ? &m_numbers[*pPlace] : nullptr;
    }
    // The number without noting a reference.
    const DWORD* Number(const CObject* pOb)
    {
        const DWORD* pPlace = PlaceOf(pOb);
        return pPlace ? &m_numbers[*pPlace] : nullptr;
    }

    // By place.
    std::vector<CObject*> m_objects;
    std::vector<DWORD> m_numbers = std::vector<DWORD>(1, kFirstNumber);
    std::vector<DWORD>* m_pReferred = nullptr;
    bool m_bFinding = true;

private:
    const DWORD* PlaceOf(const CObject* pOb)
    {
        if (const DWORD* pPlace = m_places.Find(pOb))
            return pPlace;
        if (!m_bFinding)
            return nullptr;
        Add(const_cast<CObject*>(pOb));
        return m_places.Find(pOb);
    }
    DWORD Add(CObject* pObject)
    {
        const auto nPlace = static_cast<DWORD>(m_objects.size());
        m_places.Insert(pObject, nPlace);
        m_objects.push_back(pObject);
        m_numbers.push_back(kFirstNumber);
        return nPlace;
    }

    CPointerIndex m_places;
};

// The numbers of the dump whose object is being written, if any.
thread_local CObjectNumbers* t_pNumbers = nullptr;

// What the object's own Serialize writes, in hexadecimal.
std::string OwnPart(CObject& object, CObjectNumbers& numbers)
{
    std::string hex;
    CMemFile file;
    CTamArchive ar(&file, CArchive::store);
    ar.SetKnownObjects(&numbers);
    CObjectNumbers* const pVorige = std::exchange(t_pNumbers, &numbers);
    try
    {
        object.Serialize(ar);
        t_pNumbers = pVorige;
        ar.Close();
    }
    catch (...)
    {
        t_pNumbers = pVorige;
        ar.Abort();
        throw;
    }
    const std::string& bytes = file.GetData();
    AppendHex(hex, reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return hex;
}
} // namespace

bool IsWritingDump()
{
    return t_pNumbers != nullptr;
}

const DWORD* DumpNumberOf(const CObject* pObject)
{
    return t_pNumbers ? t_pNumbers->Number(pObject) : nullptr;
}

std::vector<std::string> DumpStore(const CHashSet& store)
{
    std::vector<CObject*> stored;
    stored.reserve(store.GetAnzahl());
    for (UINT i = 0; i < store.GetBucketCount(); ++i)
        for (const CHashSetNode* pNode = store.GetBucketHead(i); pNode; pNode = pNode->m_pNext)
            stored.push_back(pNode->m_pElement);
    CObjectNumbers numbers(store, stored);

    // The first round finds the objects that the stored ones write, and those these write in
    // turn, and notes who refers to whom, which does not change from round to round.
    std::vector<std::vector<DWORD>> referrers(numbers.m_objects.size());
    {
        std::vector<DWORD> referred;
        numbers.m_pReferred = &referred;
        for (std::size_t nPlace = 1; nPlace < numbers.m_objects.size(); ++nPlace)
        {
            referred.clear();
            OwnPart(*numbers.m_objects[nPlace], numbers);
            referrers.resize(numbers.m_objects.size());
            for (const DWORD nReferred : referred)
                referrers[nReferred].push_back(static_cast<DWORD>(nPlace));
        }
        numbers.m_pReferred = nullptr;
        numbers.m_bFinding = false;
    }
    const std::size_t nObjects = numbers.m_objects.size() - 1;

    // The objects are told apart round by round (colour refinement): an object's number is the
    // rank of its number in the round before together with its line, which is written with the
    // numbers of the round before. The first round knows only classes, contents and whether an
    // object lies in the store; each further round also the numbers of what an object refers to
    // and what refers to it. Once a round tells no more objects apart, the numbers, and with them
    // the lines, follow from the objects alone.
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
            CObject& object = *numbers.m_objects[i + 1];
            std::string& line = lines[i];
            line = object.GetRuntimeClass()->m_lpszClassName;
            line += i < stored.size() ? " stored " : " written ";
            line += OwnPart(object, numbers);
            referrerNumbers.clear();
            for (const DWORD nReferrer : referrers[i + 1])
                referrerNumbers.push_back(numbers.m_numbers[nReferrer]);
            std::sort(referrerNumbers.begin(), referrerNumbers.end());
            line += " <";
            for (const DWORD nNumber : referrerNumbers)
            {
                line += ' ';
                AppendNumber(line, nNumber);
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
