#include "model/computation/DachLatten.h"

#include "core/ProgramExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/layers/Lattenschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "values/ValueArchive.h"

IMPLEMENT_SERIAL(CDachlatten_Teilung, CLattenTeilung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKonterlatten_Teilung, CLattenTeilung, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CDachlatten_HolzMuster, CHolzMuster, VERSIONABLE_SCHEMA | 1)
IMPLEMENT_SERIAL(CKonterlatten_HolzMuster, CWandLatten, VERSIONABLE_SCHEMA | 1)

namespace
{
// The layer's lath record's width and the layer's thickness become the pattern's cross-section;
// a layer without a record leaves it unset. The kind is the program's.
void UebernimmQuerschnitt(CHolzMuster& muster, CLattungschicht& schicht, UINT nArt)
{
    SetzeGesetzt(muster.m_Variante, static_cast<int>(nArt));
    if (const auto* pDatensatz = dynamic_cast<const Datensatz_Lattenschicht*>(
            static_cast<Datensatz_Schicht*>(schicht.m_pDatensatz)))
        muster.SetQuerschnitt(pDatensatz->Breite.m_Value, pDatensatz->Staerke.m_Value);
}

// Where the plumb line through the reference plane's reference point meets the carrier plane; the
// carrier plane's own reference point without a reference plane or a meeting point.
CPunkt UrsprungUnterBezug(const CTraegerFlaeche& traeger)
{
    CPunkt ursprung = traeger.GetBezugspunkt();
    if (const CTraegerFlaeche* pBezug = traeger.GetBezugsObjekt())
    {
        CPunkt lot = pBezug->GetBezugspunkt();
        if (traeger.ProjiziereLotrecht(lot))
            ursprung = lot;
    }
    return ursprung;
}

// A lath division's failure joins the computation's failures; the division goes on as it is.
void BerechneLatten(CTeilung& teilung, CGesbeFla& set, LPCTSTR pszName)
{
    VersucheSchritt(pszName, [&] { teilung.CTeilung::Berechnen(set); });
}

// The layer's serialised link: the layer as an object reference of its own class.
template <class Schicht> void SerializeSchicht(CArchive& ar, CPtr<Schicht>& pSchicht)
{
    if (ar.IsStoring())
        ar << pSchicht;
    else
        ar >> pSchicht;
}
} // namespace

// ---- battens

CDachlatten_Teilung::CDachlatten_Teilung(CWand* pSeite, CTraglattungschicht* pSchicht, BOOL bSpeichern)
{
    SetzeDachSchicht(pSeite, pSchicht);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CDachlatten_Teilung::Serialize(CArchive& ar)
{
    CLattenTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeSchicht(ar, m_pSchicht);
}

void CDachlatten_Teilung::SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht)
{
    auto* pLatten = dynamic_cast<CTraglattungschicht*>(pSchicht);
    if (!pLatten)
        ThrowNullPointer();
    m_pSeite = pSeite;
    m_pSchicht = pLatten;
    TauscheMuster(new CDachlatten_HolzMuster(pSeite, pLatten, TRUE));
    if (const CRefObjectArray<CSchichtTraegerFlaeche> flaechen = BildeAussenFlaechen(*pLatten, pSeite);
        flaechen.GetSize() > 0)
        SetTraegerFlaeche(flaechen.GetAt(flaechen.m_nBase));
    SetzeGesetzt(GetModusWert(), 2);
    SetzeLattenOptionen();
}

void CDachlatten_Teilung::SetzeAchseAusTraegerFlaeche()
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    if (!pTraeger)
        ThrowNullPointer();
    SetUrsprung(UrsprungUnterBezug(*pTraeger));
    SetRichtung(pTraeger->GetSteigungsvektor());
}

BOOL CDachlatten_Teilung::Verteilen(CGesbeFla&)
{
    GetPositionen().LoescheAlle();
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    CPfannenLage* pLage = pTraeger ? GetAktuellePfannenLage(pTraeger->GetBezugsObjekt()) : nullptr;
    const CLagenTeilung* pLagen = pLage ? pLage->GetTeilung() : nullptr;
    if (!pLagen)
        return FALSE;
    SetzeAchseAusTraegerFlaeche();
    const CEbene quer(GetUrsprung(), pTraeger->GetBezugsObjekt()->GetSteigungsvektor());
    for (int i = 1; i <= pLagen->GetZeilenAnzahl(); ++i)
        FuegeTeilungsPunktEin(quer.Abstand(pLage->GetZeilenPunkt(i)), TRUE);
    return pLagen->GetZeilenAnzahl() > 0;
}

void CDachlatten_Teilung::Berechnen(CGesbeFla& set)
{
    BerechneLatten(*this, set, _T("CDachlatten_Teilung::Berechnen"));
    if (auto* pLattung = dynamic_cast<CGesbeFla_Dach_Lattung*>(&set))
        pLattung->ErzeugeTraufbohlen();
}

// ---- counter-battens

CKonterlatten_Teilung::CKonterlatten_Teilung(CWand* pSeite, CKonterlattungschicht* pSchicht, BOOL bSpeichern)
{
    SetzeDachSchicht(pSeite, pSchicht);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKonterlatten_Teilung::Serialize(CArchive& ar)
{
    CLattenTeilung::Serialize(ar);
    SerializeVersion(ar, 1, 1);
    SerializeSchicht(ar, m_pSchicht);
}

void CKonterlatten_Teilung::SetzeDachSchicht(CWand* pSeite, CSchicht* pSchicht)
{
    auto* pLatten = dynamic_cast<CKonterlattungschicht*>(pSchicht);
    if (!pLatten)
        ThrowNullPointer();
    m_pSeite = pSeite;
    m_pSchicht = pLatten;
    TauscheMuster(new CKonterlatten_HolzMuster(pSeite, pLatten, TRUE));
    const CRefObjectArray<CSchichtTraegerFlaeche> flaechen = BildeAussenFlaechen(*pLatten, pSeite);
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        SetTraegerFlaeche(flaechen.GetAt(i));
    SetzeLattenOptionen();
}

void CKonterlatten_Teilung::SetzeAchseAusTraegerFlaeche()
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    if (!pTraeger)
        ThrowNullPointer();
    SetUrsprung(UrsprungUnterBezug(*pTraeger));
    SetRichtung(pTraeger->GetRichtungsvektor());
}

BOOL CKonterlatten_Teilung::Verteilen(CGesbeFla&)
{
    const CTraegerFlaeche* pTraeger = GetTraegerFlaeche();
    const CTraegerFlaeche* pBezug = pTraeger ? pTraeger->GetBezugsObjekt() : nullptr;
    if (!pBezug)
        return FALSE;
    GetPositionen().LoescheAlle();
    const CTeilung* pSparren = CTeilung::FindeTeilung(pBezug);
    if (!pSparren)
        return FALSE;
    SetUrsprung(pSparren->GetUrsprung());
    const CTeilungsListe& sparren = pSparren->GetPositionen();
    for (POSITION pos = sparren.GetHeadPosition(); pos;)
        if (const CTeilungsPosition* pPosition = sparren.GetNext(pos); pPosition->IstBerechenbar())
            FuegeTeilungsPunktEin(pPosition->GetPosition(), TRUE);
    return TRUE;
}

void CKonterlatten_Teilung::Berechnen(CGesbeFla& set)
{
    BerechneLatten(*this, set, _T("CKonterlatten_Teilung::Berechnen"));
}

// ---- patterns

CDachlatten_HolzMuster::CDachlatten_HolzMuster(CWand*, CTraglattungschicht* pSchicht, BOOL bSpeichern)
{
    if (pSchicht)
        UebernimmQuerschnitt(*this, *pSchicht, IDS_KIND_BATTEN);
    // The width runs up the slope from the frame's origin at the batten's lower edge.
    GetBreite()->m_Bezug = 0;
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CDachlatten_HolzMuster::Serialize(CArchive& ar)
{
    CHolzMuster::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CDachlatten_HolzMuster::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                             const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    if (!pTraeger || !pTeilung)
        return FALSE;
    x = pTraeger->GetRichtungsvektor();
    y = pTraeger->GetSteigungsvektor();
    z = *pTraeger->GetNormale();
    bezug = pTeilung->GetUrsprung() + (pPosition->GetPosition() - GetBreiteMass() / 2) * y;
    return TRUE;
}

CKonterlatten_HolzMuster::CKonterlatten_HolzMuster(CWand*, CKonterlattungschicht* pSchicht, BOOL bSpeichern)
{
    if (pSchicht)
        UebernimmQuerschnitt(*this, *pSchicht, IDS_KIND_COUNTER_BATTEN);
    if (bSpeichern)
        AddToDataBase(FALSE);
}

void CKonterlatten_HolzMuster::Serialize(CArchive& ar)
{
    CWandLatten::Serialize(ar);
    SerializeVersion(ar, 1, 1);
}

BOOL CKonterlatten_HolzMuster::Init_Berechnung(CPunkt& x, CPunkt& y, CPunkt& z, CPunkt& bezug,
                                               const CBasePosition& position)
{
    const CTraegerFlaeche* pTraeger = position.GetTraegerFlaeche();
    const CTeilungsPosition* pPosition = const_cast<CBasePosition&>(position).AlsTeilungsPosition();
    const CTeilung* pTeilung = pPosition ? pPosition->GetTeilung() : nullptr;
    if (!pTraeger || !pTeilung)
        return FALSE;
    y = pTeilung->GetRichtung();
    z = *pTraeger->GetNormale();
    x = z.Kreuzprodukt(y);
    CPunkt fuss = pTraeger->GetBezugspunkt();
    pTraeger->ProjiziereSenkrecht(fuss);
    bezug = fuss + pPosition->GetPosition() * y;
    return TRUE;
}
