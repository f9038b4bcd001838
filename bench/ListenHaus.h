// The house of the list benchmarks: two storeys ("EG" at 0, "OG" at 2.7) of one regular ground
// plan each, of 2.5 m sides, every wall's carrier plane filed under it in the building's carrier
// body; 500 wall members (studs 0.06 × 0.12, bottom and head plates 0.06 × 0.12 and nogs on them)
// spread over the walls, and a joist floor of 40 joists 0.1 × 0.22 on each storey.
#pragma once

#include "BenchSpeicher.h"

#include "core/RefObjectArray.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/floors/Boden.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/groundplan/Wand.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

// A position of the kind on its carrier plane, as the divisions make them.
class CListenPosition : public CBasePosition
{
public:
    CListenPosition(UINT nArt, CTraegerFlaeche* pFlaeche) : m_nArt(nArt), m_pFlaeche(pFlaeche)
    {
        // The three unit axes and the origin serve every position alike, so the frame says nothing
        // about which wall or floor the position belongs to.
        SetRahmen({CPunkt(1, 0, 0), CPunkt(0, 1, 0), CPunkt(0, 0, 1), CPunkt(0, 0, 0)});
    }
    UINT GetNameID() const override { return m_nArt; }
    CTraegerFlaeche* GetTraegerFlaeche() const override { return m_pFlaeche; }
    // The position lies on a single plane, so the second one is always handed back as null and a
    // caller must check it.
    void GetTraegerFlaechen(CTraegerFlaeche*& pErste, CTraegerFlaeche*& pZweite) const override
    {
        pErste = m_pFlaeche;
        pZweite = nullptr;
    }

private:
    UINT m_nArt;
    CPtr<CTraegerFlaeche> m_pFlaeche;
};

// The box from the origin to (length, width, height) along the world axes.
inline CRefPointer<CHolzMultiPlane> Kiste(double dLaenge, double dBreite, double dHoehe)
{
    // The corners run counter-clockwise seen from above, in the same order at either height, so
    // corner i of the top lies straight over corner i of the bottom.
    const auto polygon = [&](double z)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p :
             {CPunkt(0, 0, z), CPunkt(dLaenge, 0, z), CPunkt(dLaenge, dBreite, z), CPunkt(0, dBreite, z)})
            punkte.Add(new CObjPunkt(p));
        return punkte;
    };
    CRefObjectArray<CObjPunkt> oben = polygon(dHoehe);
    CRefObjectArray<CObjPunkt> unten = polygon(0.0);
    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    pKoerper->CreateAusPolygonen(oben, unten);
    return pKoerper;
}

// The constructor builds everything and the accessors only read it. Holz() makes a member with its
// position and body, and fetches the carrier plane through Flaeche(), which files one plane per
// wall or floor at the first request and finds it again afterwards.
class CListenHaus
{
public:
    static constexpr double kSeitenLaenge = 2.5;
    // The total over both storeys, whereas kBalken counts per storey: 500 + 2 × 40 = 580 members
    // in all.
    static constexpr int kWandHoelzer = 500;
    static constexpr int kBalken = 40;

    // nSeiten sides on each of the two storeys.
    explicit CListenHaus(int nSeiten)
    {
        // The host has to be in place before the store is used. The carrier body is added only
        // after the clearing, so that it stays in the emptied store.
        CStoreHost::Install(&m_Host);
        GetDataBase()->Clear();
        m_pKoerper->AddToDataBase(FALSE);
        for (int g = 0; g < 2; ++g)
        {
            CGeschoss* pGeschoss = m_pProjekt->NeuesGeschoss(g == 0 ? "EG" : "OG", g * 2.7, 0.2, 2.5, 2.4);
            CRefPointer<CHausGrund> pHausGrund(new CHausGrund(pGeschoss));
            // Each side turns by an equal part of the full circle, so the ring closes: 4 sides
            // turn by 90° each and give a 10 m perimeter. nSeiten must be at least 1, because the
            // members are dealt out below modulo the number of walls.
            for (int i = 0; i < nSeiten; ++i)
                pHausGrund->AnhaengenHausseite(
                    CRefPointer<CWand>(new CWand(0.16, kSeitenLaenge, 2.0 * kPi / nSeiten, pHausGrund)),
                    FALSE);
            pGeschoss->AddHausGrund(pHausGrund);
            CRefPointer<CBoden> pBoden(new CBoden(CBoden::kBalkenlage));
            pGeschoss->AddBoden(pBoden);
            m_Boeden.push_back(pBoden);
            // The lengths cycle through 4.0, 4.25 and 4.5, so the joists are not all alike.
            for (int j = 0; j < kBalken; ++j)
                Holz(pBoden, IDS_KIND_JOIST, 4.0 + (j % 3) * 0.25, 0.1, 0.22);
            // The sides are counted from 1. The walls of "EG" come first in m_Waende, then those
            // of "OG".
            for (int i = 1; i <= nSeiten; ++i)
                m_Waende.push_back(pHausGrund->GetHausseite(i));
        }
        // Seven studs, two sills and one nog per ten members: 350, 100 and 50 of the 500.
        const UINT arten[] = {IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_SILL, IDS_KIND_STUD,
                              IDS_KIND_NOG,  IDS_KIND_STUD, IDS_KIND_STUD, IDS_KIND_SILL, IDS_KIND_STUD};
        for (int n = 0; n < kWandHoelzer; ++n)
        {
            const UINT nArt = arten[n % std::size(arten)];
            // The walls take turns across both storeys: with 8 walls, member 9 goes to the wall at
            // index 1. Studs are 2.4 long for even n and 2.5 for odd n.
            Holz(m_Waende[static_cast<std::size_t>(n) % m_Waende.size()], nArt,
                 nArt == IDS_KIND_SILL  ? kSeitenLaenge
                 : nArt == IDS_KIND_NOG ? 0.565
                                        : 2.4 + (n % 2) * 0.1,
                 0.06, 0.12);
        }
    }
    // The members and their positions are let go before the store is emptied, and the host is
    // withdrawn last because GetDataBase() is still needed until then.
    ~CListenHaus()
    {
        m_Hoelzer.clear();
        m_Positionen.clear();
        GetDataBase()->Clear();
        CStoreHost::Install(nullptr);
    }
    // A copy's destructor would clear the store and withdraw the host while the first house still
    // uses them.
    CListenHaus(const CListenHaus&) = delete;
    CListenHaus& operator=(const CListenHaus&) = delete;

    CBauvorhaben& Projekt() const { return *m_pProjekt; }
    const std::vector<CRefPointer<CBoden>>& Boeden() const { return m_Boeden; }
    const std::vector<CWand*>& Waende() const { return m_Waende; }
    CTraegerMultiPlane& Koerper() const { return *m_pKoerper; }
    const std::vector<CRefPointer<CHolz>>& Hoelzer() const { return m_Hoelzer; }

private:
    // Every object gets the same upright 4 × 2.5 rectangle at y = 0, whatever its real place or
    // size. The result is looked up in the body again, so it is the plane filed there; it is null
    // if none was filed.
    CTraegerFlaeche* Flaeche(CKennungsObject* pObjekt)
    {
        if (!m_pKoerper->FindKennungsListe(pObjekt))
        {
            CRefPointer<CTraegerFlaeche> pRechteck(new CTraegerFlaeche);
            CRefObjectArray<CObjPunkt> punkte;
            for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(4, 0, 0), CPunkt(4, 0, 2.5), CPunkt(0, 0, 2.5)})
                punkte.Add(new CObjPunkt(p));
            pRechteck->SetPunkteBereinigt(punkte, TRUE);
            m_pKoerper->ZuordnenFlaeche(pObjekt, *pRechteck, FALSE);
        }
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pObjekt);
        // The list's first index is m_nBase, not necessarily 0.
        return pListe ? pListe->GetAt(pListe->m_nBase) : nullptr;
    }
    void Holz(CKennungsObject* pObjekt, UINT nArt, double dLaenge, double dBreite, double dHoehe)
    {
        CTraegerFlaeche* pFlaeche = Flaeche(pObjekt);
        m_Positionen.emplace_back(new CListenPosition(nArt, pFlaeche));
        CRefPointer<CHolz> pHolz(new CHolz(m_Positionen.back(), TRUE));
        // The body stays at the origin and is not moved to its wall or floor.
        pHolz->SetKoerper(Kiste(dLaenge, dBreite, dHoehe));
        pHolz->SetTraegerFlaeche(pFlaeche);
        m_Hoelzer.push_back(pHolz);
    }

    // Declared first, so it is destroyed after all the other fields.
    CBenchHost m_Host;
    CRefPointer<CBauvorhaben> m_pProjekt{new CBauvorhaben};
    CRefPointer<CTraegerMultiPlane> m_pKoerper{new CTraegerMultiPlane};
    std::vector<CRefPointer<CBoden>> m_Boeden;
    // Plain pointers that keep no wall alive; they hold only as long as the walls' ground plans
    // do.
    std::vector<CWand*> m_Waende;
    std::vector<CRefPointer<CBasePosition>> m_Positionen;
    std::vector<CRefPointer<CHolz>> m_Hoelzer;
};
