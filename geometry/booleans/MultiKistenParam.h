// MultiKistenParam: the working state of one planar boolean operation: its kind, the working frame,
// the input edges of the four sets in that frame, the boxes of the sweep and the result edges.
#pragma once

#include "core/RefPointer.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/ObjEbene.h"
#include "geometry/booleans/SchnittKante.h"
#include "geometry/booleans/SchnittTyp.h"

#include <array>
#include <memory>
#include <vector>

using CSchnittKante2DListe = std::vector<std::unique_ptr<CSchnittKante2D>>;

// A list whose elements never move, filled in blocks of fixed size: a sweep keeps millions of boxes
// and makes millions of edges, which one growing array would copy, and map afresh, again and again,
// and one allocation each would slow down.
template <class T> class CBlockListe
{
public:
    size_t size() const { return m_nAnzahl; }
    T& operator[](size_t i) { return m_bloecke[i / BlockGroesse][i % BlockGroesse]; }
    const T& operator[](size_t i) const { return m_bloecke[i / BlockGroesse][i % BlockGroesse]; }
    // Appends a copy and returns it.
    T& push_back(const T& t)
    {
        if (m_nAnzahl % BlockGroesse == 0)
            m_bloecke.emplace_back().reserve(BlockGroesse);
        m_bloecke.back().push_back(t);
        ++m_nAnzahl;
        return m_bloecke.back().back();
    }
    void clear()
    {
        m_bloecke.clear();
        m_nAnzahl = 0;
    }

private:
    static constexpr size_t BlockGroesse = 4096;
    std::vector<std::vector<T>> m_bloecke;
    size_t m_nAnzahl = 0;
};

using CKastenListe = CBlockListe<CSKasten>;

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

    MultiKistenParam() = default;
    MultiKistenParam(const MultiKistenParam&) = delete;
    MultiKistenParam& operator=(const MultiKistenParam&) = delete;
    virtual ~MultiKistenParam() = default;

    // Sizes the inside marks from the area counts, one byte per area.
    void AllokiereKoerperFlags();
    // Drops the input and made edges, the boxes and the pool; frame and extra rotation stay.
    void Reset();
    // Keeps a copy of a made edge and returns it.
    CSchnittKante2D* Erzeuge(const CSchnittKante2D& kante);

    int m_nArt = -1;
    CRefPointer<CObjEbene> m_pEbene;
    double m_dEbenenHoehe = 0.0;
    CAffineAbbildung m_projektion;
    CAffineAbbildung m_systemAbbildung;
    CAffineAbbildung m_zusatzDrehung;
    std::array<CSchnittKante2DListe, AnzahlSets> m_kanten;
    std::array<int, AnzahlSets> m_nFlaechen{};
    std::array<std::vector<unsigned char>, AnzahlSets> m_innen;
    CBlockListe<CSchnittKante2D> m_erzeugte;
    CKastenListe m_kaesten;
    CSchnittKante2DPtrArray m_pool;
};
