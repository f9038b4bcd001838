#include "model/openings/Gaupe.h"

#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"

IMPLEMENT_SERIAL(CGaupe, CHausGrund, VERSIONABLE_SCHEMA | 18)

// The bodies are made with the dormer, empty until its roof and walls are computed; the switches
// start at 0, the stored marker at 1, all set.
CGaupe::CGaupe()
    : m_Art(kOhneAnschluss), m_FluegelSchalter(0), m_WalmFussHoeheBerechnen(0),
      m_pQuerschnittPfosten(new Datensatz_Querschnitt), m_pQuerschnittSchwelle(new Datensatz_Querschnitt),
      m_pQuerschnittPfette(new Datensatz_Querschnitt), m_pQuerschnittBruestung(new Datensatz_Querschnitt),
      m_pQuerschnittRaehm(new Datensatz_Querschnitt), m_pQuerschnittOrtgangriegel(new Datensatz_Querschnitt),
      m_HolzSchalter{Int(0), Int(0), Int(0), Int(0), Int(0)}, m_FestSparren{Int(0), Int(0), Int(0)},
      m_WandVorne(0), m_WandLinks(0), m_WandRechts(0), m_WandBacke(0), m_WandFenster(0), m_Merker(1),
      m_pDachKoerper(new CDachKoerper), m_pAbschlussKoerper(new CDachKoerper),
      m_pTraegerKoerper(new CTraegerMultiPlane)
{
    m_Holzrahmen = Int(0);
    m_Flankenhoelzer = Int(0);
}

CGaupe::~CGaupe() = default;

CDachflaechenDialogTyp* CGaupe::GetDachflaechenPtr() const
{
    return m_pDachflaeche;
}

void CGaupe::SetDachflaechenPtr(CDachflaechenDialogTyp* pDachflaeche)
{
    m_pDachflaeche = pDachflaeche;
}

Double* CGaupe::GetSeitenHoehe(int nSeite)
{
    switch (nSeite)
    {
    case 1:
        return &m_HoeheSeite1;
    case 4:
        return &m_HoeheSeite4;
    case 2:
        return &m_HoeheSeite2;
    default:
        return nullptr;
    }
}

int CGaupe::VerschiebeSeitenHoehe(int nSeite, double dz)
{
    const int nArt = m_Art.m_Value;
    const bool bFront = nSeite == 1 && nArt >= 0 && nArt <= 6;
    const bool bBacke = (nSeite == 4 || nSeite == 2) && (nArt == 0 || nArt == 1 || nArt == 2 || nArt == 6);
    Double* pHoehe = bFront || bBacke ? GetSeitenHoehe(nSeite) : nullptr;
    if (!pHoehe)
        return 0;
    pHoehe->m_Value += dz;
    pHoehe->m_Status = CBasisWert::kEntered;
    EndData(ID_GAUPE_ANWENDEN, nullptr);
    return 1;
}
