// MultiKistenParam: the working state of one planar boolean operation: its kind, the working frame,
// the input edges of the four sets in that frame, the kept boxes of the sweep with their pieces and
// strips, and the result edges.
#pragma once

#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/booleans/ArbeitsRaum.h"
#include "geometry/booleans/Bereichsindex.h"
#include "geometry/booleans/SchnittKante.h"
#include "geometry/booleans/SchnittTyp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <utility>
#include <vector>

// A list whose elements never move, filled in blocks of fixed size: a sweep keeps millions of boxes
// and makes millions of edges, which one growing array would copy, and map afresh, again and again,
// and one allocation each would slow down. A block holds about 16 KiB, so that a small operation
// needs few and small blocks. Emptied, the list keeps its blocks for the elements that come next:
// the block's lists live in its kept room, so that operations following each other by the thousand
// take no memory for their edges.
template <class T> class CBlockListe
{
    static constexpr size_t BlockGroesse = std::bit_floor(std::max<size_t>(16, 16384 / sizeof(T)));

public:
    using value_type = T;

    CBlockListe() = default;
    CBlockListe(const CBlockListe&) = delete;
    CBlockListe& operator=(const CBlockListe&) = delete;

    size_t size() const { return m_nAnzahl; }
    bool empty() const { return m_nAnzahl == 0; }
    // The elements the kept blocks hold room for.
    size_t capacity() const { return m_bloecke.size() * BlockGroesse; }
    T& operator[](size_t i) { return m_bloecke[i / BlockGroesse][i % BlockGroesse]; }
    const T& operator[](size_t i) const { return m_bloecke[i / BlockGroesse][i % BlockGroesse]; }
    // Appends an element made of the arguments and returns it.
    template <class... Args> T& emplace_back(Args&&... args)
    {
        const size_t nBlock = m_nAnzahl / BlockGroesse;
        if (nBlock == m_bloecke.size())
            m_bloecke.emplace_back().reserve(BlockGroesse);
        std::vector<T>& block = m_bloecke[nBlock];
        block.emplace_back(std::forward<Args>(args)...);
        ++m_nAnzahl;
        return block.back();
    }
    T& push_back(const T& t) { return emplace_back(t); }
    void clear()
    {
        for (size_t b = 0; b * BlockGroesse < m_nAnzahl; ++b)
            m_bloecke[b].clear();
        m_nAnzahl = 0;
    }

    // Walks the elements in the order they were added.
    template <class Liste, class Element> class Iterator
    {
    public:
        Iterator(Liste* pListe, size_t i) : m_pListe(pListe), m_i(i) {}
        Element& operator*() const { return (*m_pListe)[m_i]; }
        Element* operator->() const { return &(*m_pListe)[m_i]; }
        Iterator& operator++()
        {
            ++m_i;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_i != other.m_i; }

    private:
        Liste* m_pListe;
        size_t m_i;
    };
    Iterator<CBlockListe, T> begin() { return {this, 0}; }
    Iterator<CBlockListe, T> end() { return {this, m_nAnzahl}; }
    Iterator<const CBlockListe, const T> begin() const { return {this, 0}; }
    Iterator<const CBlockListe, const T> end() const { return {this, m_nAnzahl}; }

private:
    std::vector<std::vector<T>> m_bloecke;
    size_t m_nAnzahl = 0;
};

// The input edges of one set.
using CSchnittKante2DListe = CBlockListe<CSchnittKante2D>;

class MultiKistenParam
{
public:
    enum Art
    {
        Schnitt = 0,
        Vereinigung = 1,
        Differenz = 2
    };
    static constexpr int AnzahlSets = 4;

    MultiKistenParam();
    MultiKistenParam(const MultiKistenParam&) = delete;
    MultiKistenParam& operator=(const MultiKistenParam&) = delete;
    virtual ~MultiKistenParam();

    // Sizes the inside marks from the area counts, one byte per area.
    void AllokiereKoerperFlags();
    // Drops the input and made edges, the boxes and the pool; frame and extra rotation stay.
    void Reset();
    // Keeps a copy of a made edge and returns it.
    CSchnittKante2D* Erzeuge(const CSchnittKante2D& kante);

private:
    // The arrays below that grow with the operation keep their room from one operation to the next.
    struct CRaum
    {
        std::size_t Bytes() const
        {
            return kantenNachX.Bytes() + RaumBytes(innen[0], innen[1], innen[2], innen[3], kanten[0],
                                                   kanten[1], kanten[2], kanten[3], erzeugte, streifen,
                                                   stuecke, kaesten, pool);
        }

        // The frame map and the projection, which every attempt and every slab assigns before it reads
        // them, and the extra rotation, which every block sets to none: kept with the room, so that a
        // block makes and registers no map objects of its own.
        CAffineAbbildung projektion, systemAbbildung, zusatzDrehung;
        std::array<std::vector<unsigned char>, AnzahlSets> innen;
        std::array<CSchnittKante2DListe, AnzahlSets> kanten;
        CBlockListe<CSchnittKante2D> erzeugte;
        std::vector<CStreifen> streifen;
        std::vector<CSSchnittTyp> stuecke;
        std::vector<CSKasten> kaesten;
        CSchnittKante2DPtrArray pool;
        CBereichsIndex<CSchnittKante2D*> kantenNachX;
    };
    const CGeliehenerRaum<CRaum> m_raum;

public:
    int m_nArt = -1;
    // The working plane. A block that took its frame over from the last one made on its thread knows
    // only the plane's normal, as taking the plane over would have made it, until a retry needs the
    // plane itself.
    CEbene m_ebene;
    std::optional<CPunkt> m_normale;
    const CPunkt& Normale() const { return m_normale ? *m_normale : m_ebene.GetNormale(); }
    double m_dEbenenHoehe = 0.0;
    CAffineAbbildung& m_projektion = m_raum->projektion;
    CAffineAbbildung& m_systemAbbildung = m_raum->systemAbbildung;
    // The extra rotation of the retries, none for a new block.
    CAffineAbbildung& m_zusatzDrehung = m_raum->zusatzDrehung;
    // Whether the block made its first frame; the frames after it are turned by the extra rotation.
    bool m_bRahmenGemacht = false;
    std::array<CSchnittKante2DListe, AnzahlSets>& m_kanten = m_raum->kanten;
    std::array<int, AnzahlSets> m_nFlaechen{};
    std::array<std::vector<unsigned char>, AnzahlSets>& m_innen = m_raum->innen;
    CBlockListe<CSchnittKante2D>& m_erzeugte = m_raum->erzeugte;
    // The strips that keep boxes, ascending; their pieces, strip by strip and each strip's by height,
    // as far as they bound kept boxes; the kept boxes, strip by strip and each strip's bottom to top.
    std::vector<CStreifen>& m_streifen = m_raum->streifen;
    std::vector<CSSchnittTyp>& m_stuecke = m_raum->stuecke;
    std::vector<CSKasten>& m_kaesten = m_raum->kaesten;
    CSchnittKante2DPtrArray& m_pool = m_raum->pool;
    // The input edges by their x range, for the vertical result edges (RandKanten.cpp), made when
    // the first of an attempt asks; whether it was asked.
    CBereichsIndex<CSchnittKante2D*>& m_kantenNachX = m_raum->kantenNachX;
    bool m_bKantenNachXGefragt = false;
};
