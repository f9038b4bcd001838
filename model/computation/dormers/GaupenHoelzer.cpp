// The members a dormer places itself: on its front wall the head plate, bottom plate, studs and
// window, on its cheeks the verge nogs and cheek rails, and the dormer purlin in the main roof. Each
// is made once and afterwards only bound to its plane again and given its measures.
#include "model/openings/Gaupe.h"

#include "core/GraphObjArray.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/computation/PfostenTeilung.h"
#include "model/computation/dormers/GaupenWaende.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Wand.h"
#include "model/layers/Schichten.h"
#include "model/openings/FachwerkKennung.h"
#include "model/openings/WandFenster.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/positions/Schwelle.h"
#include "model/positions/Wechsel.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/GaupenIds.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <cmath>

namespace
{
// The pens of the front wall's section: the wall, the shed family's plate, the others' plate, the
// window line; its distance before the wall.
constexpr WORD kStiftWand = 37, kStiftPlatteSchlepp = 2, kStiftPlatte = 12, kStiftFenster = 15;
constexpr WORD kLinienArt = 1;
constexpr double kFensterLinienAbstand = 0.05;

// Both measures must exceed the geometric tolerance. A zero measure therefore means that the
// timber is not wanted, and most callers remove an existing member on it.
BOOL Gueltig(double dBreite, double dHoehe)
{
    return dBreite > GeoEps() && dHoehe > GeoEps();
}

// The record's cross-section through the pattern-dimension factory, then the two measures.
void SetzeMasse(CHolzMuster& muster, Datensatz_Querschnitt* pRecord, double dBreite, double dHoehe)
{
    // Without a record, or when the factory yields nothing, the pattern keeps its dimension and
    // just takes the two measures.
    if (pRecord)
        if (const CRefPointer<Dimension> pDimension =
                Dimension::NeuAusQuerschnitt(pRecord, muster.GetDimension()))
            muster.SetDimension(pDimension);
    muster.SetQuerschnitt(dBreite, dHoehe);
}

template <class T> void Entferne(CPtr<T>& pPosition)
{
    if (CBasePosition* pAlt = pPosition)
    {
        // The dormer's pointer is cleared before the deletion starts, so that nothing running
        // during it reaches the old position through the dormer.
        pPosition = nullptr;
        CLoeschDienste::Get().LoeschePosition(pAlt);
    }
}

// A value the program computes; one the user entered stays.
void SetzeBerechnet(Double& wert, double d)
{
    if (wert.m_Status != CBasisWert::kEntered)
        wert = Double(d);
}

// The carrier planes of the roof plane the dormer stands on.
std::vector<CTraegerFlaeche*> Hauptdachflaechen(const CGaupe& gaupe)
{
    std::vector<CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pKoerper = ::GetTraegerMultiPlane();
    const CTraegerPtrArray* pListe = pKoerper && gaupe.GetDachflaechenPtr()
                                         ? pKoerper->FindKennungsListe(gaupe.GetDachflaechenPtr())
                                         : nullptr;
    // The list stays empty without a carrier body, without a roof plane or when the body has no
    // entry for it; callers then place nothing on the roof.
    for (int i = pListe ? pListe->m_nBase : 0; pListe && i <= pListe->GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = pListe->GetAt(i))
            flaechen.push_back(pFlaeche);
    return flaechen;
}

// The extent of the plane's corners along the unit vector from the point.
std::pair<double, double> Ausdehnung(const CTraegerFlaeche& flaeche, const CPunkt& o, const CPunkt& v)
{
    // The limits start inverted, so a plane without any start point returns 1e300 and -1e300. With
    // o at the origin, v = (1, 0, 0) and corners at x = 2 and x = 7 the result is {2, 7}.
    double dMin = 1e300, dMax = -1e300;
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        if (const CPunkt* p = pKante->GetAnfangsPunkt())
        {
            const double t = (*p - o).Skalarprodukt(v);
            dMin = std::min(dMin, t);
            dMax = std::max(dMax, t);
        }
    return {dMin, dMax};
}
} // namespace

CWandFenster* CGaupe::GetWandFenster() const
{
    // Null when there is no window and also when m_pFenster holds a trimming of another class.
    return dynamic_cast<CWandFenster*>(static_cast<CAuswechslung*>(m_pFenster));
}

// Keeps, makes or removes one wall timber and returns its pattern for the caller to measure. An
// unwanted timber or a missing plane deletes the position and gives null; an existing position is
// just moved to the new plane, so that it remains the same object over repeated calculations.
CSchwelle* CGaupe::SetzeWandHolz(CPtr<CFlaechenPosition>& pPosition, BOOL bBauen, CTraegerFlaeche* pFlaeche)
{
    if (!bBauen || !pFlaeche)
    {
        Entferne(pPosition);
        return nullptr;
    }
    if (pPosition)
    {
        if (auto* pMuster = dynamic_cast<CSchwelle*>(pPosition->GetMuster()))
        {
            pPosition->SetTraegerFlaeche(pFlaeche);
            return pMuster;
        }
        // A position whose pattern is no CSchwelle cannot be reused and is replaced by a new one.
        Entferne(pPosition);
    }
    const CRefPointer<CSchwelle> pMuster(new CSchwelle(TRUE));
    const CRefPointer<CFlaechenPosition> pNeu(new CFlaechenPosition(pMuster, pFlaeche, 1));
    pNeu->AddToDataBase(FALSE);
    pNeu->SetBesitzer(this);
    pPosition = pNeu;
    return pMuster;
}

void CGaupe::SetzeRaehm(CTraegerFlaeche* pFront)
{
    const double b = m_EbenenMass[0], h = m_EbenenMass[1];
    // In the shed family the condition is false, so a head plate left from another dormer type is
    // deleted; SetzeBackenriegel then puts the rails on the cheeks instead.
    if (CSchwelle* pMuster =
            SetzeWandHolz(m_pPositionRaehm, !IsSchleppFamilie(m_Art.m_Value) && Gueltig(b, h), pFront))
    {
        SetzeMasse(*pMuster, nullptr, b, h);
        // b is the upright measure here, so the position is the plate's underside: with
        // m_Hoehenversatz 2.50 and b 0.12 it lies at 2.38.
        pMuster->m_Lage = Double(m_Hoehenversatz - b);
    }
}

void CGaupe::SetzeSchwelle(CTraegerFlaeche* pFront)
{
    const double b = m_Holzwerte[kSchwelleBreite], h = m_Holzwerte[kSchwelleHoehe];
    if (CSchwelle* pMuster = SetzeWandHolz(m_pPositionSchwelle, Gueltig(b, h), pFront))
    {
        SetzeMasse(*pMuster, m_pQuerschnittSchwelle, b, h);
        pMuster->m_Lage = Double(m_Holzwerte[kSchwelleLage].m_Value);
    }
}

// The stud division is held by the wall of side 1 and reused if that wall already has one;
// m_pPfostenTeilung refers to the same object. Without a front plane or wall an existing division
// is left alone, and LoescheHoelzer does not remove it either.
void CGaupe::SetzePfosten(CTraegerFlaeche* pFront)
{
    CWand* pSeite = GetHausseite(1);
    if (!pFront || !pSeite)
        return;
    CPfostenTeilung* pTeilung = pSeite->GetPfostenTeilung();
    if (!pTeilung)
    {
        pTeilung = new CPfostenTeilung(pSeite, TRUE);
        pSeite->SetPfostenTeilung(pTeilung);
    }
    m_pPfostenTeilung = pTeilung;
    pTeilung->SetTraegerFlaeche(pFront);
    if (CHolzMuster* pMuster = pTeilung->GetMuster())
    {
        SetzeMasse(*pMuster, m_pQuerschnittPfosten, m_Holzwerte[kPfostenBreite], m_Holzwerte[kPfostenHoehe]);
        pMuster->SetZusatzAngabe(m_HolzSchalter[0]);
    }
}

// Switching the window off or losing the front plane deletes it and resets m_bFensterErzeugt.
// While that flag is set, a window that has disappeared in another way is not made again, so its
// removal lasts until the option is switched off and on.
void CGaupe::SetzeFenster(CTraegerFlaeche* pFront)
{
    if (!m_WandFenster.m_Value || !pFront)
    {
        if (CAuswechslung* pAlt = m_pFenster)
        {
            m_pFenster = nullptr;
            CLoeschDienste::Get().LoescheAuswechslung(pAlt);
        }
        m_bFensterErzeugt = FALSE;
        return;
    }
    CWandFenster* pFenster = GetWandFenster();
    if (pFenster)
        pFenster->SetWandFlaeche(pFront);
    else if (!m_bFensterErzeugt)
    {
        const CRefPointer<CWandFenster> pNeu(new CWandFenster(pFront, TRUE));
        pNeu->SetBesitzer(this);
        m_pFenster = pNeu;
        m_bFensterErzeugt = TRUE;
        pFenster = pNeu;
    }
    if (!pFenster)
        return;
    // The plate's upright measure is the second one in the shed family and the first one
    // otherwise, as in FrontSchnittLinien.
    const double dPlatte = IsSchleppFamilie(m_Art.m_Value) ? m_EbenenMass[1] : m_EbenenMass[0];
    // With a lintel the opening reaches from m_FrontHoehe to the entered window top. Without one
    // it ends under the plate: 2.50 - 0.12 - 0.90 gives a height of 1.48.
    const double dHoehe = Gueltig(m_Holzwerte[kSturzBreite], m_Holzwerte[kSturzHoehe])
                              ? std::fabs(m_Holzwerte[kFensterOben] - m_FrontHoehe)
                              : m_Hoehenversatz - dPlatte - m_FrontHoehe;
    // The extent runs along the front wall from its reference point, so the left limit need not be
    // 0. A round dormer is narrowed by its side measures on both ends.
    auto [dLinks, dRechts] = Ausdehnung(*pFront, pFront->GetBezugspunkt(), pFront->GetRichtungsvektor());
    if (m_Art.m_Value == kRund)
    {
        dLinks += m_SeitenMass[2];
        dRechts -= m_SeitenMass[1];
    }
    // The margin is kept free on both sides: with limits 0 and 3.00 and a stud width of 0.10 the
    // window starts at 0.10 and is 2.80 wide. Trapezoidal and bat dormers use the length of their
    // sloping part instead.
    const double dRand = m_Art.m_Value == kTrapez || m_Art.m_Value == kFledermaus
                             ? m_TrapezLaenge.m_Value
                             : m_Holzwerte[kPfostenBreite].m_Value;
    SetzeBerechnet(pFenster->m_OeffnungsHoehe, dHoehe);
    SetzeBerechnet(pFenster->m_Position, dLinks + dRand);
    SetzeBerechnet(pFenster->m_Breite, dRechts - dLinks - 2 * dRand);
    // The parapet height adds the storey height to the dormer's own measure, whereas the opening
    // height above is a plain difference.
    SetzeBerechnet(pFenster->m_BruestungsHoehe, GetGeschossHoehe() + m_FrontHoehe);
    pFenster->Aktualisiere();
    const struct
    {
        CWandFenster::Muster nMuster;
        Holzwert nBreite, nHoehe;
    } muster[] = {{CWandFenster::kSturz, kSturzBreite, kSturzHoehe},
                  {CWandFenster::kBruestung, kBruestungBreite, kBruestungHoehe}};
    for (const auto& m : muster)
        if (CWechsel* pMuster = pFenster->GetMuster(m.nMuster))
        {
            SetzeMasse(*pMuster, m_pQuerschnittBruestung, m_Holzwerte[m.nBreite], m_Holzwerte[m.nHoehe]);
            // The additional text is handed over only when its switch is on; otherwise the pattern
            // keeps what it has.
            if (m_HolzSchalter[1].m_Value)
                pMuster->SetZusatzAngabe(m_HolzSchalter[1]);
        }
}

// Unlike the plates, the verge nogs are not bound again but deleted and made anew on each call, so
// their number follows the edges the cheek has now. The deletion comes before the checks, so an
// invalid size or a missing cheek leaves none behind.
void CGaupe::SetzeOrtgangriegel(CTraegerFlaeche* pWange, BOOL bLinks)
{
    CRefObjectArray<CKantenPosition>& riegel = bLinks ? m_OrtgangriegelLinks : m_OrtgangriegelRechts;
    for (int i = riegel.GetUpperBound(); i >= riegel.m_nBase; --i)
        if (CKantenPosition* pAlt = riegel.GetAt(i))
            CLoeschDienste::Get().LoeschePosition(pAlt);
    riegel.RemoveAll();
    const double b = m_Holzwerte[kOrtgangBreite], h = m_Holzwerte[kOrtgangHoehe];
    if (!Gueltig(b, h) || !pWange)
        return;
    const std::vector<CTraegerFlaeche*> dach = Hauptdachflaechen(*this);
    for (CTraegerKante* pKante : pWange->GetTraegerKanten())
    {
        const auto liegtIn = [&](const CTraegerFlaeche* pDach)
        {
            CEbene ebene;
            pDach->GetEbene(ebene);
            return ebene.EnthaeltKante(*pKante);
        };
        // A nog is placed on a cheek edge that lies in at least one plane of the main roof. With
        // no such plane none_of is true for each edge, and no nog is made.
        if (std::none_of(dach.begin(), dach.end(), liegtIn))
            continue;
        const CRefPointer<CKantenSchwelle> pMuster(new CKantenSchwelle);
        pMuster->AddToDataBase(TRUE);
        pMuster->SetArtText(IDS_KIND_VERGE_NOG);
        SetzeMasse(*pMuster, m_pQuerschnittOrtgangriegel, b, h);
        pMuster->m_Abstand = Double(m_Holzwerte[kOrtgangLage].m_Value);
        pMuster->SetZusatzAngabe(m_HolzSchalter[3]);
        const CRefPointer<CKantenPosition> pPosition(new CKantenPosition(pMuster, pKante, TRUE, pWange));
        pPosition->SetBesitzer(this);
        riegel.Add(pPosition);
    }
}

void CGaupe::SetzeBackenriegel(CTraegerFlaeche* pWange, BOOL bLinks)
{
    const double b = m_Holzwerte[kRaehmBreite], h = m_Holzwerte[kRaehmHoehe];
    CPtr<CFlaechenPosition>& pPosition =
        bLinks ? m_pPositionBackenriegelLinks : m_pPositionBackenriegelRechts;
    // This is the counterpart of SetzeRaehm: the rails exist only in the shed family, and a change
    // to another type deletes them.
    if (CSchwelle* pMuster =
            SetzeWandHolz(pPosition, IsSchleppFamilie(m_Art.m_Value) && Gueltig(b, h), pWange))
    {
        pMuster->SetArtText(IDS_GAUPE_HOLZ_RAEHM);
        SetzeMasse(*pMuster, m_pQuerschnittRaehm, b, h);
        pMuster->SetZusatzAngabe(m_HolzSchalter[2]);
        // The rail's underside is worked out as an absolute height and then related to the cheek's
        // reference point: 3.00 + 2.50 - 0.12 - 4.20 gives 1.18.
        pMuster->m_Lage = Double(GetGeschossHoehe() + m_Hoehenversatz - b - pWange->GetBezugspunkt().z);
    }
}

void CGaupe::AktualisiereWandflaechen()
{
    // With a timber frame this method neither places nor removes members.
    if (m_Holzrahmen.m_Value)
        return;
    CTraegerFlaeche* pFront = GetWandTraegerFlaeche(1);
    CTraegerFlaeche* pLinks = GetWandTraegerFlaeche(4);
    CTraegerFlaeche* pRechts = GetWandTraegerFlaeche(2);
    // The wall layers are set only when both cheeks have a plane. The first layer takes the larger
    // of two timbers so that either fits in: a stud of 0.10 and a bottom plate of 0.12 make a
    // front wall of 0.12.
    if (pLinks && pRechts)
    {
        const auto schichtStaerke = [&](int nSeite, double d)
        {
            if (CWand* pSeite = GetHausseite(nSeite))
                pSeite->GetSchichten()->SetStaerke(0, d);
        };
        if (pFront)
            schichtStaerke(
                1, std::max(m_Holzwerte[kPfostenBreite].m_Value, m_Holzwerte[kSchwelleBreite].m_Value));
        for (const int nSeite : {4, 2})
            schichtStaerke(nSeite,
                           std::max(m_Holzwerte[kPfostenHoehe].m_Value, m_Holzwerte[kRaehmBreite].m_Value));
    }
    // Missing planes are passed on as null on purpose, since apart from SetzePfosten the steps
    // then remove the members they placed on that wall earlier.
    VersucheSchritt(_T("CGaupe::SetzeRaehm"), [&] { SetzeRaehm(pFront); });
    VersucheSchritt(_T("CGaupe::SetzeSchwelle"), [&] { SetzeSchwelle(pFront); });
    VersucheSchritt(_T("CGaupe::SetzePfosten"), [&] { SetzePfosten(pFront); });
    VersucheSchritt(_T("CGaupe::SetzeFenster"), [&] { SetzeFenster(pFront); });
    VersucheSchritt(_T("CGaupe::SetzeOrtgangriegel"), [&] { SetzeOrtgangriegel(pLinks, TRUE); });
    VersucheSchritt(_T("CGaupe::SetzeBackenriegel"), [&] { SetzeBackenriegel(pLinks, TRUE); });
    VersucheSchritt(_T("CGaupe::SetzeOrtgangriegel"), [&] { SetzeOrtgangriegel(pRechts, FALSE); });
    VersucheSchritt(_T("CGaupe::SetzeBackenriegel"), [&] { SetzeBackenriegel(pRechts, FALSE); });
}

// Removes the timbers placed here, the dormer purlin among them, and the window. The created flag
// is reset too, as SetzeFenster would otherwise refuse to make a new window.
void CGaupe::LoescheHoelzer()
{
    for (CPtr<CFlaechenPosition>* pPosition :
         {&m_pPositionSchwelle, &m_pPositionRaehm, &m_pPositionBackenriegelLinks,
          &m_pPositionBackenriegelRechts, &m_pPositionPfette})
        Entferne(*pPosition);
    if (CAuswechslung* pFenster = m_pFenster)
    {
        m_pFenster = nullptr;
        CLoeschDienste::Get().LoescheAuswechslung(pFenster);
    }
    m_bFensterErzeugt = FALSE;
    for (CRefObjectArray<CKantenPosition>* pRiegel : {&m_OrtgangriegelLinks, &m_OrtgangriegelRechts})
    {
        for (int i = pRiegel->GetUpperBound(); i >= pRiegel->m_nBase; --i)
            CLoeschDienste::Get().LoeschePosition(pRiegel->GetAt(i));
        pRiegel->RemoveAll();
    }
}

void CGaupe::SetzeGaupenpfette()
{
    const double b = m_Holzwerte[kPfetteBreite], h = m_Holzwerte[kPfetteHoehe];
    const std::vector<CTraegerFlaeche*> dach = Hauptdachflaechen(*this);
    const std::optional<CAffineAbbildung> rahmen = GaupenWandRahmen(*this);
    // A triangular dormer has no such purlin, and without a size, a main roof or a wall frame none
    // can be placed; an existing one is deleted.
    if (m_Art.m_Value == kDreieck || !Gueltig(b, h) || dach.empty() || !rahmen)
    {
        Entferne(m_pPositionPfette);
        return;
    }
    // The band across the main roof, in plan from the eaves.
    const CPunkt o = rahmen->GetBild(CPunkt(0, 0, 0));
    // Subtracting the image of the origin removes the frame's shift and leaves the direction of
    // its y axis.
    const CPunkt v = rahmen->GetBild(CPunkt(0, 1, 0)) - o;
    // The purlin's width reaches back from the front: m_Versatz 1.20 and b 0.16 give a band from
    // 1.04 to 1.20.
    const double dVon = m_Versatz - b, dBis = m_Versatz;
    CTraegerFlaeche* pTraeger = nullptr;
    CTraegerFlaeche *pTiefste = nullptr, *pHoechste = nullptr;
    double dTiefste = 1e300, dHoechste = -1e300;
    for (CTraegerFlaeche* pFlaeche : dach)
    {
        CPunkt vEben = v;
        // With z set to zero the height of the roof corners drops out of the scalar product, and
        // the distances are measured in plan.
        vEben.z = 0.0;
        auto [dMin, dMax] = Ausdehnung(*pFlaeche, CPunkt(o.x, o.y, 0.0), vEben);
        // The first plane that covers the whole band, within the tolerance, is taken, so the order
        // of the list decides between several.
        if (!pTraeger && dMin <= dVon + GeoEps() && dBis <= dMax + GeoEps())
            pTraeger = pFlaeche;
        if (dMin < dTiefste)
            pTiefste = pFlaeche, dTiefste = dMin;
        if (dMax > dHoechste)
            pHoechste = pFlaeche, dHoechste = dMax;
    }
    // If no plane covers the band, one starting before all planes goes to the lowest and any other
    // to the highest. With planes over 0 to 1.10 and 1.10 to 4.00, the band 1.04 to 1.20 fits
    // neither and goes to the second.
    if (!pTraeger)
        pTraeger = dVon < dTiefste ? pTiefste : pHoechste;
    CPfette* pMuster = m_pPositionPfette ? dynamic_cast<CPfette*>(m_pPositionPfette->GetMuster()) : nullptr;
    if (!pMuster)
    {
        Entferne(m_pPositionPfette);
        const CRefPointer<CPfette> pNeu(new CPfette(CPfette::kLageFlaeche, TRUE));
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pNeu, pTraeger, 1));
        pPosition->AddToDataBase(FALSE);
        pPosition->SetBesitzer(this);
        m_pPositionPfette = pPosition;
        pMuster = pNeu;
    }
    // A position found from an earlier run may still lie on another plane, so it is bound again
    // along with a new one.
    m_pPositionPfette->SetTraegerFlaeche(pTraeger);
    SetzeMasse(*pMuster, m_pQuerschnittPfette, b, h);
    pMuster->SetzeYObholz(m_Holzwerte[kPfetteLage], 0.0, pTraeger);
    for (auto [pWert, d] :
         {std::pair{&pMuster->m_Anfang, m_Abstand.m_Value}, std::pair{&pMuster->m_Laenge, m_Breite.m_Value}})
    {
        *pWert = Double(d);
        // Start and length come from the dormer and are marked as entered, the status by which
        // SetzeBerechnet recognises values it must not overwrite.
        pWert->m_Status = CBasisWert::kEntered;
    }
    // The purlin phase makes the member of a purlin marked for it.
    if (CGesamtBerechnung* pBerechnung = GetGesamtBerechnung())
        pBerechnung->SetGeaendert(m_pPositionPfette, 1);
}

// Cuts the cheek wall back along its roof edge so that it ends below the verge nogs. The edge is
// taken from the first nog, so SetzeOrtgangriegel must have run before; a position of zero or more
// leaves the wall as it is.
void CGaupe::KappeBackenwand(CKennungsObject& wand) const
{
    const BOOL bLinks = &wand == m_pKennungLinks;
    if (m_OrtgangriegelLinks.GetSize() == 0 || (!bLinks && &wand != m_pKennungRechts))
        return;
    const CRefObjectArray<CKantenPosition>& riegel = bLinks ? m_OrtgangriegelLinks : m_OrtgangriegelRechts;
    const double d = m_Holzwerte[kOrtgangLage];
    if (riegel.GetSize() == 0 || m_Holzwerte[kOrtgangBreite] <= 0 || m_Holzwerte[kOrtgangHoehe] <= 0 ||
        d >= 0)
        return;
    const CKantenPosition* pErster = riegel.GetAt(riegel.m_nBase);
    const CTraegerKante* pKante = pErster ? pErster->GetTraegerKante() : nullptr;
    CTraegerMultiPlane* pKoerper = ::GetTraegerMultiPlane();
    CTraegerPtrArray* pFlaechen = pKante && pKoerper ? pKoerper->FindKennungsListe(&wand) : nullptr;
    for (int i = pFlaechen ? pFlaechen->m_nBase : 0; pFlaechen && i <= pFlaechen->GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i);
        int nIndex = 0;
        // The identity can have several planes; those without the nog's edge are not changed.
        if (!pFlaeche || !pFlaeche->GetKantenIndex(pKante, nIndex))
            continue;
        // The edge is moved on a copy, and the plane is rebuilt from it only if the move succeeds.
        // A failed move thus leaves the plane unchanged.
        const CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
        pKopie->Kopieren(*pFlaeche);
        if (CObjKante* pVerschoben = pKopie->GetKante(nIndex, FALSE);
            pVerschoben && pKopie->VerschiebeKante(pVerschoben, d))
            pFlaeche->BildeAusObjekt(*pKopie);
    }
}

// Draws the front wall in section, with x as the horizontal distance and y as the height. Lines
// shorter than the tolerance are dropped, so a zero measure leaves no points in the drawing.
void CGaupe::FrontSchnittLinien(CGraphObjArray& linien) const
{
    const auto linie = [&](WORD wStift, double x0, double y0, double x1, double y1)
    {
        const CPunkt a(x0, y0, 0.0), b(x1, y1, 0.0);
        if ((b - a).Betrag() > GeoEps())
            linien.AddLinie(wStift, kLinienArt, a, b);
    };
    // The two x values come first here, then the two y values, unlike the point by point order of
    // linie.
    const auto rechteck = [&](WORD wStift, double x0, double x1, double y0, double y1)
    {
        linie(wStift, x0, y0, x1, y0);
        linie(wStift, x1, y0, x1, y1);
        linie(wStift, x1, y1, x0, y1);
        linie(wStift, x0, y1, x0, y0);
    };
    const double P = m_Versatz, ok = m_Hoehenversatz;
    rechteck(kStiftWand, P, P + m_Holzwerte[kPfostenHoehe], m_Holzwerte[kSchwelleLage], ok);
    const BOOL bSchlepp = IsSchleppFamilie(m_Art.m_Value);
    const double b = m_EbenenMass[0], h = m_EbenenMass[1];
    if (Gueltig(b, h))
    {
        // The two plate measures change places between the families. With P 1.20, ok 2.50, b 0.12
        // and h 0.08 the shed plate spans 1.20 to 1.32 and 2.42 to 2.50, the other 1.20 to 1.28
        // and 2.38 to 2.50.
        if (bSchlepp)
        {
            rechteck(kStiftPlatteSchlepp, P, P + b, ok - h, ok);
            linie(kStiftPlatteSchlepp, P, ok - h, P + b, ok);
            linie(kStiftPlatteSchlepp, P, ok, P + b, ok - h);
        }
        else
            rechteck(kStiftPlatte, P, P + h, ok - b, ok);
    }
    const Double& oben = m_Holzwerte[kFensterOben];
    // An entered window top counts as it is; otherwise the line starts at the plate's underside,
    // 2.38 in the second case above.
    const double dOben = oben.m_Status == CBasisWert::kEntered ? oben.m_Value : ok - (bSchlepp ? h : b);
    linie(kStiftFenster, P - kFensterLinienAbstand, dOben, P - kFensterLinienAbstand, m_FrontHoehe);
}
