/*
 * Keeps a dormer as a small house ground of its own, set on a plane of the main roof: side 1 is
 * the front, 2 and 4 are the cheeks and 3 is the back. A new dormer starts as a square of the shed
 * kind. Neuaufbau then applies the kind, solves the roof and applies the sides, in that order.
 * Aktualisieren ties the dormer's life to the carrier plane of its roof plane, and
 * VerschiebeSeitenHoehe changes a side's height as if it had been entered.
 */
#include "model/openings/Gaupe.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Geschoss.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/GeschossAbfragen.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"
#include "model/roof/3DProfil.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/AenderungsVermerk.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/RoofIds.h"
#include "values/text/LanguageStrings.h"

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

// The order matters: the roof plane is set and the four sides exist before the kind is applied,
// and the sides are applied only after the roof plane has been told of the dormer. Without a
// current storey the dormer is still made, but its storey and wall types are not set here.
CGaupe::CGaupe(CKonstruktionsDachflaechenDialogTyp& dachflaeche) : CGaupe()
{
    using Seite = CKonstruktionsDachflaechenDialogTyp;
    SetStift(kStift);
    SetLayer(kLayer);
    CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    if (pGeschoss)
        SetGeschoss(pGeschoss);
    m_bNeuBerechnen = TRUE;
    // These bodies are made only on this path; the default constructor, which the archive uses,
    // does not create them.
    m_pBogenKoerper = new CTraegerMultiPlane;
    m_pBogenKoerper2 = new CTraegerMultiPlane;
    m_pUmrissKoerper = new CTraegerMultiPlane;
    const CPunkt traufe = dachflaeche.GetC();
    m_UrsprungX = Double(traufe.x);
    m_UrsprungY = Double(traufe.y);
    SetDachflaechenPtr(&dachflaeche);

    // A square of 1 m until the kind and the measures shape it.
    for (int n = 1; n <= 4; ++n)
    {
        const CRefPointer<Seite> pSeite(new Seite);
        pSeite->SetLaenge(1.0);
        // The angles are turns from the side before: 0 and then three of 90 degrees close the
        // square.
        pSeite->SetWinkel(n == 1 ? 0.0 : kPi / 2);
        pSeite->SetHauptflaeche(pSeite);
        AnhaengenHausseite(pSeite, FALSE);
    }
    // Side 3 surely exists after the loop above, so it is used without a check. The back stands
    // upright as a gable.
    Seite* pRuecken = GetDachflaechenTyp(3);
    pRuecken->m_Dachart = Int(Seite::kGiebel);
    pRuecken->SetNeigung(kPi / 2);
    // Read only now, because the first side has an absolute angle only once it is in the chain.
    m_Winkel = Winkel(GetHausseite(1)->GetAbsolutenWinkel());

    // Kind 1000 only records itself, so that the next application applies the shed dormer.
    m_Art = Int(kOhneAnschluss);
    WendeGaupenArtAn();
    m_Art = Int(kSchlepp);
    for (const int n : {4, 1, 2})
        GetDachflaechenTyp(n)->SetArt(Seite::kGaupenFlaeche);
    pRuecken->SetArt(Seite::kGaupenFlaeche2);

    dachflaeche.NeueGaupe(this);
    SeitenUebernehmen();
    // Only the front and the two cheeks get an identification; the back has none.
    m_pKennungVorne = new CFachwerkKennung(GetHausseite(1));
    m_pKennungLinks = new CFachwerkKennung(GetHausseite(4));
    m_pKennungRechts = new CFachwerkKennung(GetHausseite(2));
    if (pGeschoss)
        for (String& aufbau : m_Aufbau)
            aufbau = String(pGeschoss->m_AussenwandTyp);
}

CGaupe::~CGaupe()
{
    // The sides go before the members that the walls on them may still reach.
    GibSeitenFrei();
}

CString CGaupe::GetBezeichnung() const
{
    // Uses the place on the roof plane and not GetNummer: the third dormer of a plane gets the
    // language's word followed by ":3".
    return LoadLanguageString(IDS_GAUPE) + ":" + GetNummerText();
}

CString CGaupe::GetNummerText() const
{
    CString text;
    text.Format("%d", GetIndexAufDachflaeche());
    return text;
}

int CGaupe::GetNummer() const
{
    return GetGaupenNummer(this);
}

int CGaupe::GetIndexAufDachflaeche() const
{
    // Places count from 1. The answer is 0 when the roof plane is missing, is not a construction
    // roof plane or does not hold this dormer, and GetNummerText then shows 0.
    const auto* pDach = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(GetDachflaechenPtr());
    for (int n = 1; pDach && n <= pDach->GetGaupenAnzahl(); ++n)
        if (pDach->GetGaupe(n) == this)
            return n;
    return 0;
}

void CGaupe::SeitenUebernehmen()
{
    // Without the house sides' checks, which refuse the front's corner of 0 and a pitch not yet
    // given, and without their roof intersection: the dormer's own runs with the computation.
    for (const int n : {4, 1, 2, 3})
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(n))
            pSeite->EndData(CKonstruktionsDachflaechenDialogTyp::kAnwendenOhnePruefung, nullptr);
}

void CGaupe::ErneuereWandBezuege()
{
    // The back is left out here, unlike in SeitenUebernehmen. A side that has no carrier plane yet
    // is passed over.
    for (const int n : {1, 4, 2})
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(n))
            if (CTraegerFlaeche* pFlaeche = pSeite->GetTraegerFlaeche())
                pSeite->BindeVorhandeneAn(*pFlaeche);
}

BOOL CGaupe::BerechneDach()
{
    // The roof solver itself runs with the computation (BerechneGaupenDach).
    for (int n = 1; n <= GetAnzahlHausseiten(); ++n)
        if (CKonstruktionsDachflaechenDialogTyp* pSeite = GetDachflaechenTyp(n))
        {
            // The chain is brought up to date before the side's point is computed, and the changed
            // mark is cleared last, when both are done.
            pSeite->AktualisiereKette();
            pSeite->BerechnePunkt4();
            pSeite->SetDachflaechenGeaendert(FALSE);
        }
    // Runs after the loop, so that walls are bound again only when all sides have been refreshed.
    ErneuereWandBezuege();
    return TRUE;
}

BOOL CGaupe::Neuaufbau(BOOL bAnsichten)
{
    // One of the two is enough to go on; with neither pitch nor height nothing is touched.
    if (m_Neigung.IsUnset() && m_Hoehe.IsUnset())
        return FALSE;
    // The kind comes first because the roof is solved for it, and the sides are applied last so
    // that they are taken over after the solution.
    WendeGaupenArtAn();
    BerechneGaupenDach(FALSE);
    SeitenUebernehmen();
    // The change is noted even when the dormer turns out invalid; the caller learns that from the
    // return value alone.
    if (bAnsichten)
        VermerkeAenderung(SAenderungsVermerk::kDach, this);
    return IsGueltig();
}

void CGaupe::UebernimmGeaendert(BOOL bGeaendert)
{
    // The mark is only ever raised here; FALSE does not take back an earlier request.
    if (bGeaendert)
        m_bNeuBerechnen = TRUE;
}

void CGaupe::Aktualisieren(DWORD dwFlags)
{
    // A dormer whose roof plane lost its carrier plane goes with what depends on it.
    if (GetDachTraegerFlaeche())
    {
        // With flags of 0 a dormer that still has its carrier plane is left as it is.
        if (dwFlags != 0)
            CGesamtBerechnungsDienste::Get().MarkiereGeaendert(this, 1);
        return;
    }
    // Holds the dormer through its own removal: the calls below can drop other references, while
    // this method still reads the roof plane and the index from it.
    const CRefPointer<CGaupe> pHalten(this);
    CLoeschDienste::Get().LoescheGaupe(this);
    if (auto* pDach = dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(GetDachflaechenPtr()))
        pDach->EntferneGaupe(GetIndexAufDachflaeche());
}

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
    // The pointer leads into the dormer itself, so writing through it changes the height directly
    // and it must not outlive the dormer. The back has no such height and gives null.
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
    // The front can be moved for kinds 0 to 6, the cheeks only for 0, 1, 2 and 6. For kind 3 a
    // call for side 4 therefore answers 0 and changes nothing, although GetSeitenHoehe knows that
    // side.
    const bool bBacke = (nSeite == 4 || nSeite == 2) && (nArt == 0 || nArt == 1 || nArt == 2 || nArt == 6);
    Double* pHoehe = bFront || bBacke ? GetSeitenHoehe(nSeite) : nullptr;
    if (!pHoehe)
        return 0;
    // The shift is relative: a height of 2.5 and dz = -0.3 give 2.2. No limit is applied here.
    pHoehe->m_Value += dz;
    // Marks the height as entered whatever its state was, and must come before EndData, which
    // applies the dormer with it.
    pHoehe->m_Status = CBasisWert::kEntered;
    EndData(ID_GAUPE_ANWENDEN, nullptr);
    // Tells that the height was moved, not that applying it succeeded, since EndData's result is
    // not looked at.
    return 1;
}
