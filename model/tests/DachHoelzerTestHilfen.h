// The fixture of the roof-plane set and roof member phase tests: roof planes rising along y filed in
// the carrier body under their roof's identity, the rafter division a set takes its heads from,
// verge rafters and openings that tell when a set asks them for their areas, and a computation
// that works on the carrier body.
#pragma once

#include "model/positions/FlugSparren.h"
#include "model/tests/TraegerKoerperTest.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/KopfMuster.h"
#include "model/computation/driver/DachBerechnungsDienste.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>
#include <string>
#include <vector>

using Protokoll = std::vector<std::string>;

// A verge-rafter pattern of the edge-rafter kind with its offset and width.
class FFlugSparren : public CFlugSparren
{
public:
    FFlugSparren(double dAbstand, double dBreite)
    {
        m_Abstand = Double(dAbstand);
        SetBreite(dBreite);
    }
};

// An edge position of the kind on the edge of its plane that notes when a set asks it for its
// areas and when it computes its members; with m_bWirft its members between two sets fail.
class FKantenPosition : public FPosition<CKantenPosition>
{
public:
    FKantenPosition(Protokoll& protokoll, const char* pszName, UINT nNameID, CTraegerKante* pKante,
                    CTraegerFlaeche* pErste, CTraegerFlaeche* pZweite = nullptr)
        : FPosition<CKantenPosition>(nNameID, pErste, pZweite), m_Protokoll(protokoll), m_strName(pszName)
    {
        SetKante(pKante);
        SetTraegerFlaeche(pErste);
    }
    void FehlFlaechen_Pos(CTraegerArray&, CTraegerFlaeche*) const override
    {
        m_Protokoll.push_back(m_strName + " Fehlflaeche");
    }
    void BerechneHoelzer(CGesbeFla&) override
    {
        m_Protokoll.push_back(m_strName + " Hoelzer");
        m_nMarkiert = 0;
    }
    void BerechneZwischen(CGesbeFla& erstes, CGesbeFla& zweites) override
    {
        m_Protokoll.push_back(m_strName + " zwischen");
        if (m_bWirft)
            AfxThrowArchiveException(CArchiveException::genericException);
        m_Sets = {erstes.GetBezugsFlaeche(), zweites.GetBezugsFlaeche()};
        m_nMarkiert = 0;
    }

    Protokoll& m_Protokoll;
    std::string m_strName;
    std::vector<CTraegerFlaeche*> m_Sets;
    BOOL m_bWirft = FALSE;
};

// An opening on a roof plane that notes each set asking it for its area; it takes none.
class FOeffnung : public CAuswechslung
{
public:
    explicit FOeffnung(Protokoll& protokoll) : m_Protokoll(protokoll) {}
    BOOL GetFehlFlaeche(const CTeilung&, CRefPointer<CTraegerFlaeche>&) const override
    {
        m_Protokoll.push_back("Oeffnung");
        return FALSE;
    }
    Protokoll& m_Protokoll;
};

struct DachFlaechenTest : TraegerKoerperTest
{
    void SetUp() override
    {
        TraegerKoerperTest::SetUp();
        m_pKoerper->AddToDataBase(FALSE);
        m_Berechnung.Einschalten();
    }

    // The roof plane of the identity over [0, 4] along x from y0 to y1, rising from z0 at the
    // pitch, of the kind.
    CTraegerFlaeche* Dachflaeche(CKennungsObject* pQuelle, double y0, double y1, double z0, double dNeigung,
                                 int nArt = CTraegerFlaeche::kArtDach)
    {
        const double dSteigung = std::tan(dNeigung);
        const CRefPointer<CTraegerFlaeche> pFlaeche = TraegerVieleck({{0, y0, z0},
                                                                      {4, y0, z0},
                                                                      {4, y1, z0 + (y1 - y0) * dSteigung},
                                                                      {0, y1, z0 + (y1 - y0) * dSteigung}});
        EXPECT_TRUE(m_pKoerper->ZuordnenFlaeche(pQuelle, *pFlaeche, FALSE));
        const CTraegerPtrArray* pListe = m_pKoerper->FindKennungsListe(pQuelle);
        CTraegerFlaeche* pAbgelegt = pListe->GetAt(pListe->GetUpperBound());
        pAbgelegt->SetArt(0, nArt);
        return pAbgelegt;
    }
    // The plane's edge from a to b (corners in the plan).
    static CTraegerKante* Kante(const CTraegerFlaeche& flaeche, double ax, double ay, double bx, double by)
    {
        for (CTraegerKante* pKante : flaeche.GetTraegerKanten())
        {
            const CPunkt& a = *pKante->GetAnfangsPunkt();
            const CPunkt& b = *pKante->GetEndPunkt();
            if (IsZero(a.x - ax) && IsZero(a.y - ay) && IsZero(b.x - bx) && IsZero(b.y - by))
                return pKante;
        }
        ADD_FAILURE() << "no edge " << ax << " " << ay << " " << bx << " " << by;
        return nullptr;
    }
    // The plain rafter division of the plane, its heads at the start and end given.
    CTeilung* Sparrenteilung(CTraegerFlaeche* pFlaeche, CKopfMuster* pAnfang = nullptr,
                             CKopfMuster* pEnde = nullptr)
    {
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetBreite(0.08);
        pSparren->m_pKopfMusterAnfang = pAnfang;
        pSparren->m_pKopfMusterEnde = pEnde;
        auto* pTeilung = new CTeilung(pSparren, pFlaeche, 0.0, 0, TRUE);
        m_Objekte.Add(pTeilung);
        return pTeilung;
    }
    FKantenPosition* Flugsparren(const char* pszName, CTraegerFlaeche* pFlaeche, CTraegerKante* pKante,
                                 double dAbstand, double dBreite = 0.08)
    {
        auto* pPosition = Speichern(new FKantenPosition(m_Protokoll, pszName, 0, pKante, pFlaeche));
        pPosition->m_nNameID = IDS_KIND_EDGE_RAFTER;
        pPosition->m_pMuster = new FFlugSparren(dAbstand, dBreite);
        return pPosition;
    }

    Protokoll m_Protokoll;
    CGesamtBerechnung m_Berechnung;
    CRefPointer<CKennungsObject> m_pDach{new CKennungsObject};
    CRefPointer<CKennungsObject> m_pOben{new CKennungsObject};
};
