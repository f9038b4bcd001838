// The geometry of a constructed roof plane for the roof intersection: its reference points, its
// link chain and its section.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/3DProfil.h"
#include "model/roof/Aufschiebling.h"

#include <cmath>

namespace
{
// More steps than any storey has sides: a walk that takes them is on a ring.
constexpr int kMaxVerbundSchritte = 1000;
} // namespace

void CKonstruktionsDachflaechenDialogTyp::AktualisiereKette()
{
    const double dPhi = GetAbsolutenWinkel();
    CPunkt a = GetC();
    CPunkt b = a;
    CPunkt v(0.0, 0.0, 0.0);
    // The roof type decides how far the three points lie apart. In a type without a case of its
    // own, such as 1, all three stay on corner C.
    switch (GetDachart())
    {
    case kPfettenDachMitUeberstand:
    case kSparrenDachMitUeberstand:
    case kGiebel:
    case kSteigendeTraufe:
    case 8:
        b.z += m_Traufhoehe.m_Value;
        // The offset is given for a side at angle 0, where minus y is the outer side. With an
        // overhang of 0.5 the foot point lies 0.5 towards minus y from b; at 90° the turn below
        // puts it 0.5 towards plus x.
        v = CPunkt(0.0, -m_Ueberstand.m_Value, 0.0);
        break;
    case kSparrenDachOhneUeberstand:
        // The height must go into a before b takes it over. With v still zero, all three points
        // then coincide at the raised corner.
        a.z += m_SchwelleAussen.m_Value;
        b = a;
        break;
    default:
        break;
    }
    // v turned by the side's direction about z, from b.
    const CPunkt fuss(b.x + v.x * std::cos(dPhi) - v.y * std::sin(dPhi), b.y + v.x * std::sin(dPhi) + v.y * std::cos(dPhi),
                      b.z + v.z);
    for (auto [pPunkt, neu] : {std::pair{&m_Punkt1, a}, std::pair{&m_Punkt2, b}, std::pair{&m_Punkt3, fuss}})
        if (*pPunkt != neu)
            *pPunkt = neu;
    // The planes above start from this plane's points: each follows, and the sprocket plane is
    // solved again against the moved main plane.
    if (HatSparrenUndPfette())
    {
        AktualisiereTraegerFlaeche();
        for (int i = 1; i <= GetFolgeflaechenAnzahl(); ++i)
            GetFolgeflaeche(i)->AktualisiereKette();
        if (CAufschiebling* pAufschiebling = GetAufschiebling(1))
            pAufschiebling->LoeseAufschiebling();
    }
    else
        ErzeugeSparrenUndPfette();
    ModifyPfette();
}

void CKonstruktionsDachflaechenDialogTyp::ErzeugeUmriss()
{
    const CPunkt fuss = GetPunkt(3);
    const CPunkt wand = GetD() - GetC();
    const CDachflaechenDialogTyp* pFolge = GetFolgeflaeche(1);
    // The strip's rise is a vector from the foot point, not a position: a foot at height 2.5 and a
    // following plane starting at 4.0 give a rise of 1.5 in z.
    SetzeUmriss(fuss, wand, pFolge ? CPunkt(pFolge->GetPunkt(1) - fuss) : GetStreifenAnstieg());
}

void CKonstruktionsDachflaechenDialogTyp::ErzeugeTraegerFlaeche()
{
    ErzeugeUmriss();
    m_pTraegerFlaeche = new CTraegerFlaeche;
    m_pTraegerFlaeche->SetPunkteBereinigt(m_Umriss, TRUE);
    if (m_pTraegerFlaeche->IsLeer())
    {
        // Callers must expect a null carrier plane after this, for example when the outline has no
        // extent.
        m_pTraegerFlaeche = nullptr;
        return;
    }
    CPunkt lot;
    GetLotpunkt(lot);
    m_pTraegerFlaeche->SetBezugspunkt(lot);
}

CKonstruktionsDachflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::GetSeiteDesGeschosses(int n) const
{
    const CHausGrund* pHausGrund = GetHausGrund();
    const CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    // The cast also yields null when the storey's side n is of another class, so callers need just
    // one test.
    return pGeschoss ? dynamic_cast<CKonstruktionsDachflaechenDialogTyp*>(pGeschoss->GetHausseite(n)) : nullptr;
}

CKonstruktionsDachflaechenDialogTyp* CKonstruktionsDachflaechenDialogTyp::GetVerbundHauptflaeche()
{
    CKonstruktionsDachflaechenDialogTyp* pSeite = this;
    for (int nSchritt = 0; nSchritt < kMaxVerbundSchritte && pSeite->GetVMTWert() > 0; ++nSchritt)
    {
        CKonstruktionsDachflaechenDialogTyp* pNaechste = pSeite->GetSeiteDesGeschosses(pSeite->GetVMTWert());
        // Links 1→3→5 answer side 5. Links 1→3→1 answer side 3, the last one before the walk would
        // return to its start. A ring that does not pass through the start is ended by the step
        // limit alone.
        if (!pNaechste || pNaechste == this)
            break;
        pSeite = pNaechste;
    }
    return pSeite;
}

int CKonstruktionsDachflaechenDialogTyp::Erzeuge3DProfil(C3DProfil& profil)
{
    // The link is followed step by step, so that a ring of links ends instead of recursing.
    CKonstruktionsDachflaechenDialogTyp* pSeite = this;
    for (int nSchritt = 0; pSeite->FolgtVerbund(); ++nSchritt)
    {
        pSeite = pSeite->GetSeiteDesGeschosses(pSeite->GetVMTWert());
        // Unlike GetVerbundHauptflaeche, a broken link or a ring gives no side here, since a
        // section taken from an arbitrary member of the ring would be meaningless.
        if (!pSeite || pSeite == this || nSchritt >= kMaxVerbundSchritte)
        {
            profil.GetKurve()->Leeren(nullptr);
            return 0;
        }
    }
    // The joined side builds the section, so the profile's position, its direction and the planes
    // on its edges are that side's, and its points are the ones refreshed.
    return pSeite->Erzeuge3DProfilOhneVerbund(profil);
}

BOOL CKonstruktionsDachflaechenDialogTyp::FolgtVerbund() const
{
    // A gable ends the walk even when it has a link itself, so a side joined to a gable gets the
    // empty curve.
    return GetArt() != kGaupenFlaeche && GetArt() != kGaupenFlaeche2 && GetDachart() != kGiebel &&
           GetVMTWert() > 0;
}

int CKonstruktionsDachflaechenDialogTyp::Erzeuge3DProfilOhneVerbund(C3DProfil& profil)
{
    if (GetArt() == kGaupenFlaeche || GetArt() == kGaupenFlaeche2)
        return GaupenFlaeche(profil);
    // Emptied before the gable test, so that a reused profile does not keep its former edges.
    profil.GetKurve()->Leeren(nullptr);
    if (GetDachart() == kGiebel)
        return 0;
    // The points must be current before Baue3DProfil reads them.
    AktualisiereKette();
    BerechnePunkt4();
    Baue3DProfil(profil);
    return 1;
}

void CKonstruktionsDachflaechenDialogTyp::Baue3DProfil(C3DProfil& profil)
{
    const double dPhi = GetAbsolutenWinkel();
    const CPunkt n(std::cos(dPhi + kPi / 2), std::sin(dPhi + kPi / 2), 0.0);
    const CPunkt richtung(std::cos(dPhi), std::sin(dPhi), 0.0);
    CPunkt erster, ursprung, fuss;
    double dWinkel = 0.0;
    GetEbenenPunkte(erster, ursprung, fuss, dWinkel);
    CProfilKurve& kurve = *profil.GetKurve();
    kurve.Leeren(this);

    // The section's coordinates of a point: across the side into the ground plan, and up, both from
    // the profile's start.
    CPunkt start = ursprung;
    // start is captured by reference, so its height has to be final before the first call. If a
    // sprocket raises it from 2.8 to 3.0, a point at 5.0 gets the section height 2.0.
    const auto schnitt = [&](const CPunkt& p) { return CPunkt((p - start).Skalarprodukt(n), p.z - start.z, 0.0); };
    double dBezugshoehe = 0.0;
    if (const CAufschiebling* pAufschiebling = GetAufschiebling(1))
    {
        CPunkt a1, o1, f1;
        double dOhneZusatz = 0.0;
        pAufschiebling->GetEbenenPunkteOhneZusatz(a1, o1, f1, dOhneZusatz);
        start.z = a1.z;
        profil.SetLage(&start, &richtung);
        for (const CPunkt& p : {schnitt(a1), schnitt(f1)})
            kurve.AddPunkt(p.x, p.y, const_cast<CAufschiebling*>(pAufschiebling));
        dBezugshoehe = schnitt(f1).y;
    }
    else
    {
        profil.SetLage(&start, &richtung);
        // A foot point falling on the origin would add an edge of length zero.
        if (const CPunkt f = schnitt(fuss); f != schnitt(ursprung))
            kurve.AddPunkt(f.x, f.y, this);
    }
    CDachflaechenDialogTyp* pEigner = this;
    for (int i = 1; i <= GetFolgeflaechenAnzahl(); ++i)
    {
        CDachflaechenDialogTyp* pFolge = GetFolgeflaeche(i);
        CPunkt a, o, f;
        pFolge->GetEbenenPunkte(a, o, f, dWinkel);
        const CPunkt ta = schnitt(a);
        const CPunkt tf = schnitt(f);
        // A following plane starting no higher than the sprocket's foot point, or than the start
        // without a sprocket, adds no points. It still becomes the owner of the next edge: with a
        // reference height of 0.4, a plane starting at 0.3 is passed over.
        if (dBezugshoehe < ta.y)
        {
            // The edge up to this point belongs to the plane below, which is why pEigner changes
            // only at the end of the pass.
            kurve.AddPunkt(ta.x, ta.y, pEigner);
            if ((tf - ta).BetragQuadrat() >= GeoEps2())
                kurve.AddPunkt(tf.x, tf.y, pFolge);
        }
        pEigner = pFolge;
    }
    // dWinkel comes from the last plane read, even one that added no points, and pEigner is that
    // same plane. Without following planes both are this plane's own.
    kurve.AddPolar(dWinkel, 1.0, pEigner);
}
