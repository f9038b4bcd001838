// CZimmer: a room, the stored record of which floor build-up, sub-floor build-up and linings under
// roof planes belonged together on one region of a storey. Regions are computed afresh from the
// walls; after each computation the build-ups of every room go to the new region whose shape
// matches their old region best.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"
#include "core/store/DataBaseObject.h"
#include "geometry/Punkt.h"

#include <vector>

class CBodenaufbau_Wahl_Traegerflaeche;
class CBodenaufbauschichten;
class CDachunterbauschichten;
class CFlaeche;
class CGeschoss;
class CUnterbauschichten;

class CZimmer : public CDataBaseObject
{
    DECLARE_SERIAL(CZimmer)
public:
    // The bits of the matching state.
    static constexpr int kBodenZugeordnet = 1;
    static constexpr int kUnterbauZugeordnet = 2;
    static constexpr int kDachUnterbautenZugeordnet = 4;
    static constexpr int kNeu = 16;
    static constexpr int kOhneAufbau = 64;

    CZimmer() = default;
    explicit CZimmer(CBodenaufbauschichten* pBodenaufbau);
    explicit CZimmer(CUnterbauschichten* pUnterbau);
    explicit CZimmer(CDachunterbauschichten* pDachUnterbau);

    // Stored in version 2 (the linings, the floor and the sub-floor build-up); version 1 without
    // the linings is read. The matching state is not stored.
    void Serialize(CArchive& ar) override;

    // The storey of the floor build-up's region, else of the sub-floor build-up's, else the
    // storey the first lining's region came from; a null-pointer failure without any of them.
    CGeschoss* GetGeschoss() const;
    BOOL HatAufbau() const;

    int m_nZuordnung = kNeu;
    CPtr<CBodenaufbauschichten> m_pBodenaufbau;
    CPtr<CUnterbauschichten> m_pUnterbau;
    Feld_Ptr_1<CDachunterbauschichten> m_DachUnterbauten;
};
DECLARE_RUNTIME_CLASS_OF(CZimmer)

// The shape score of a region against a polygon: the squared distances of the region's corners,
// moved by the shift of the centroids, to the nearest corner of the polygon, plus that shift, plus
// 1000 for every corner the region has fewer than the polygon. 0 for the same shape in place.
double FormAbstand(const CFlaeche& bereich, const std::vector<CPunkt>& polygon);
// The corners of a region's outer boundary, the start point of each edge.
std::vector<CPunkt> BereichsEcken(const CFlaeche& bereich);

// The rooms of the store: all (null) or those of the storey.
std::vector<CZimmer*> GetZimmer(const CGeschoss* pGeschoss);
// Sets the matching state of the storey's rooms (of every room for null); a room without any
// build-up is marked kOhneAufbau instead.
void ZuordnungZuruecksetzen(int nWert, const CGeschoss* pGeschoss);
// The room whose floor build-up's region scores lowest against the polygon, when at most the
// threshold.
CZimmer* FindeZimmerFuerBoden(const std::vector<CPunkt>& polygon, double dSchwelle);
// The room of the region's storey whose sub-floor build-up's region scores lowest against the
// region, when at most 5.0.
CZimmer* FindeZimmerFuerUnterbau(const CBodenaufbau_Wahl_Traegerflaeche& bereich);
// The linings of the storey's rooms go to the regions, best pair first while the score is below
// 5.0; each region taken leaves the list.
void DachUnterbautenZuordnen(std::vector<CBodenaufbau_Wahl_Traegerflaeche*>& bereiche,
                             const CGeschoss* pGeschoss);
// The regions of the storey's rooms: each hole of its wall faces with inner walls, a room the walls
// enclose.
std::vector<CRefPointer<CBodenaufbau_Wahl_Traegerflaeche>> ZimmerFlaechenBestimmen(CGeschoss& geschoss);
// The storey's regions computed afresh, and each room's floor build-up handed to the region whose
// shape matches its old one best (at most 5.5), every room once.
void ZimmerAktualisieren(CGeschoss& geschoss);
// The first room of the region's storey whose floor build-up's region holds the point 0.1 to the
// left of the middle of the region's first edge.
CZimmer* FindeZimmerZuFlaeche(const CBodenaufbau_Wahl_Traegerflaeche& bereich);
