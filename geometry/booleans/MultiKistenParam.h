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
    // Takes over a made edge and returns it.
    CSchnittKante2D* Erzeuge(std::unique_ptr<CSchnittKante2D> kante);

    int m_nArt = -1;
    CRefPointer<CObjEbene> m_pEbene;
    double m_dEbenenHoehe = 0.0;
    CAffineAbbildung m_projektion;
    CAffineAbbildung m_systemAbbildung;
    CAffineAbbildung m_zusatzDrehung;
    std::array<CSchnittKante2DListe, AnzahlSets> m_kanten;
    std::array<int, AnzahlSets> m_nFlaechen{};
    std::array<std::vector<unsigned char>, AnzahlSets> m_innen;
    CSchnittKante2DListe m_erzeugte;
    std::vector<CSKasten> m_kaesten;
    CSchnittKante2DPtrArray m_pool;
};
