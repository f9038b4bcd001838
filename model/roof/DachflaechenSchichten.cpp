// The carrier planes of the two lowest layers of a roof-plane definition's build-up, taken from
// the building computation's roof bodies at the layers' offsets, with the eaves strips of the
// upper layer.
#include "model/roof/DachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
using CSchichtFlaeche = CRefPointer<CSchichtTraegerFlaeche>;

// The section modes of the layer offsets and the eaves strips.
constexpr int kLotrecht = 0;
constexpr int kWaagerecht = 1;
constexpr int kRechtwinklig = 2;

// The last face of the body made from a plane of the definition, copied as a plane of the layer;
// for the upper layer's top plane every face found gets its eaves strips.
CSchichtFlaeche SchichtFlaecheAusKoerper(const CDachKoerper* pKoerper, const CKennungsObject& definition,
                                         CSchichten& schichten, int n,
                                         const std::function<void(CSchichtTraegerFlaeche&)>& gefunden)
{
    CSchichtFlaeche pErgebnis;
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const auto* pFlaeche = dynamic_cast<const CDachFlaeche*>(pKoerper->GetFlaeche(i));
        const auto* pEbene =
            pFlaeche ? dynamic_cast<const CMittlungsEbene*>(pFlaeche->GetKennung().GetFirst()) : nullptr;
        if (!pEbene || pEbene->GetBesitzer() != &definition)
            continue;
        CSchichtFlaeche pNeu(new CSchichtTraegerFlaeche(schichten.GetSchicht(n)));
        if (!pNeu->KopiereGeometrie(pFlaeche, 0))
            continue;
        pErgebnis = pNeu;
        if (gefunden)
            gefunden(*pNeu);
    }
    return pErgebnis;
}

// Strips of layer n along the edges of P that run in P's own level direction (its eaves), reaching
// back across the layer's thickness plumb, horizontally or square to P as the mode says.
void ErzeugeTraufStreifen(CSchichten& schichten, int n, CTraegerFlaeche& P, int nModus,
                          CKennungsObject* pBesitzer)
{
    const double t = schichten.GetStaerke(n).m_Value;
    const double dNeigung = P.GetNeigung();
    // A level or upright plane has no eaves to lay a strip along.
    if (std::fabs(std::sin(dNeigung)) < GeoEps() || std::fabs(std::cos(dNeigung)) < GeoEps())
        return;
    const CPunkt richtung = P.GetRichtungsvektor();
    CPunkt v;
    switch (nModus)
    {
    case kLotrecht:
        v = CPunkt(0.0, 0.0, t / std::cos(dNeigung));
        break;
    case kWaagerecht:
        v = CPunkt(t / std::sin(dNeigung), P.GetRichtung() - kPi / 2.0, 0.0, TRUE);
        break;
    case kRechtwinklig:
        v = t * *P.GetNormale();
        break;
    default:
        return;
    }
    v.SetPosition(FALSE);
    for (CTraegerKante* pKante : P.GetTraegerKanten())
    {
        if (pKante->GetRichtung().AbstandQuadrat(richtung) >= GeoEps2())
            continue;
        const CPunkt a = *pKante->GetAnfangsPunkt();
        const CPunkt b = *pKante->GetEndPunkt();
        CRefObjectArray<CObjPunkt> punkte(1);
        for (const CPunkt& p : {a, a - v, b - v, b})
            punkte.Add(new CObjPunkt(p));
        CSchichtFlaeche pStreifen(new CSchichtTraegerFlaeche(schichten.GetSchicht(n)));
        if (pStreifen->SetPunkteBereinigt(punkte, TRUE))
            schichten.AddSchichtFlaeche(n, pStreifen, pBesitzer, CTraegerFlaeche::kArtSchichtKopf);
    }
}

// The part of the plane that the storey's faces cover seen from above, as a new plane of the layer
// in its place; the plane stays when they cover nothing of it.
void SchneideSchichtFlaeche(CSchichtFlaeche& pFlaeche, const CRefObjectArray<CFlaeche>& geschossFlaechen,
                            CSchichten& schichten, int n)
{
    if (!pFlaeche || !pFlaeche->GetEbene())
        return;
    CFlaechenListe flaeche(1);
    flaeche.Add(pFlaeche);
    CFlaechenListe geschoss(1);
    for (int i = geschossFlaechen.m_nBase; i <= geschossFlaechen.GetUpperBound(); ++i)
        geschoss.Add(geschossFlaechen.GetAt(i));
    const CPunkt lot(0.0, 0.0, 1.0);
    KantenFlaechenArray ergebnis;
    if (!FlaechenSchnitt(ergebnis, &flaeche, nullptr, &geschoss, nullptr, pFlaeche->GetEbene(), &lot) ||
        ergebnis.GetSize() == 0)
        return;
    CSchichtFlaeche pNeu(new CSchichtTraegerFlaeche(schichten.GetSchicht(n)));
    if (pNeu->SetAusFlaeche(*ergebnis.GetAt(0), 0) && !pNeu->IsLeer())
        pFlaeche = pNeu;
}
} // namespace

void CDachflaechenDialogTyp::BerechneSchichtFlaechen(const DachKoerperZuAbstand& dachKoerper,
                                                     const CRefObjectArray<CFlaeche>& geschossFlaechen)
{
    CSchichten& schichten = ErzeugeDachschichten();
    // The build-up's own layers are the program's; they come back from the settings.
    schichten.RemoveAll();
    schichten.m_nBase = 0;
    const CDachEinstellungen* pEinstellungen = GetEinstellungen<CDachEinstellungen>();
    const int nRoh = pEinstellungen ? pEinstellungen->GetDachschichtModus() : kRechtwinklig;
    const int nModus = nRoh == kLotrecht || nRoh == kWaagerecht ? nRoh : kRechtwinklig;
    const double t0 = pEinstellungen ? pEinstellungen->GetDachschichtStaerke(0) : 0.0;
    const double t1 = pEinstellungen ? pEinstellungen->GetDachschichtStaerke(1) : 0.0;
    schichten.SetStaerke(0, t0);
    schichten.SetStaerke(1, std::max(t1, kMinSchicht1));

    for (int n = 0; n <= 1; ++n)
    {
        const auto flaeche = [&](bool bOben, const std::function<void(CSchichtTraegerFlaeche&)>& gefunden)
        {
            const double d = schichten.GetFlaechenLage(n, bOben);
            const CRefPointer<CDachKoerper> pKoerper = dachKoerper(-d, nModus);
            return SchichtFlaecheAusKoerper(pKoerper, *this, schichten, n, gefunden);
        };
        std::function<void(CSchichtTraegerFlaeche&)> traufStreifen;
        if (n == 1)
            traufStreifen = [&](CSchichtTraegerFlaeche& oben)
            { ErzeugeTraufStreifen(schichten, n, oben, nRoh, this); };
        CSchichtFlaeche pOben = flaeche(true, traufStreifen);
        CSchichtFlaeche pUnten = flaeche(false, nullptr);
        if (n == 0)
        {
            SchneideSchichtFlaeche(pOben, geschossFlaechen, schichten, n);
            SchneideSchichtFlaeche(pUnten, geschossFlaechen, schichten, n);
        }
        if (pOben)
        {
            schichten.AddSchichtFlaeche(n, pOben, this, CTraegerFlaeche::kArtSchichtAussen);
            pOben->OrientiereKanten();
        }
        if (pUnten)
            schichten.AddSchichtFlaeche(n, pUnten, this, CTraegerFlaeche::kArtSchichtInnen);
    }
}

CString CDachflaechenDialogTyp::GetDachaufbauName() const
{
    if (!m_pDachschichten)
        return CString();
    const CDachaufbauschichten* pAufbau = m_pDachschichten->GetAufbau(1);
    return (pAufbau ? pAufbau->m_Name : m_pDachschichten->m_Name).m_Text;
}

BOOL CDachflaechenDialogTyp::HatDachschichtenWert() const
{
    if (!m_pDachschichten)
        return FALSE;
    for (int n = m_pDachschichten->GetErsteNr(); n <= m_pDachschichten->GetLetzteNr(); ++n)
        if (m_pDachschichten->GetStaerke(n).m_Value > GeoEps())
            return TRUE;
    return FALSE;
}
