// Reading the profile input's values for its sketch and dimensions.
#include "model/roof/ProfilWerte.h"

#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

// Turns a profile input into plain pairs of number and state. LiesProfilWerte fills one
// SProfilWerte from two objects: the section values come from the profile, two transom values and
// the side number from its main plane. Von pairs the two unchecked, so an unset value keeps its
// raw number until Zahl() reads it as 0.
SProfilWert SProfilWert::Von(const CBasisWert& wert, double dWert)
{
    return {dWert, wert.m_Status};
}

namespace
{
SProfilWert Wert(const Double& wert)
{
    return SProfilWert::Von(wert, wert.m_Value);
}

// The side's number counted over every ground plan of its storey.
int SeitenNummer(const CKonstruktionsDachflaechenDialogTyp& seite)
{
    const CHausGrund* pHausGrund = seite.GetHausGrund();
    const CGeschoss* pGeschoss = pHausGrund ? pHausGrund->GetGeschoss() : nullptr;
    // A missing ground plan or storey gives 0, the same number as a side that belongs to none.
    return pGeschoss ? pGeschoss->GetHausseitenNummer(&seite) : 0;
}
} // namespace

SProfilWerte LiesProfilWerte(const CKonstruktionsDachflaechenDialogTyp& profil)
{
    SProfilWerte w;
    w.m_nDachart = profil.m_Dachart.m_Value;
    w.m_Neigung = SProfilWert::Von(profil.m_Neigung, profil.m_Neigung.m_Value);
    // Names differ here: m_Grundmass holds the horizontal measure to the ridge, m_Hoehe the ridge
    // height.
    w.m_Firstmass = Wert(profil.m_Grundmass);
    w.m_Firsthoehe = Wert(profil.m_Hoehe);
    w.m_Ueberstand = Wert(profil.m_Ueberstand);
    w.m_Traufhoehe = Wert(profil.m_Traufhoehe);
    w.m_MauerhoeheSparren = Wert(profil.m_MauerhoeheSparren);
    w.m_PfetteHoehe = Wert(profil.m_PfetteHoehe);
    w.m_PfetteAbstand = Wert(profil.m_PfetteAbstand);
    w.m_Obholz = Wert(profil.m_Obholz);
    w.m_ObholzSenkrecht = Wert(profil.m_Wert40114);
    w.m_Pfettenbreite = Wert(profil.m_Pfettenbreite);
    w.m_Pfettenstaerke = Wert(profil.m_Pfettenstaerke);
    w.m_Sparrenstaerke = Wert(profil.m_Wert40055);
    w.m_DeckenAbstand = Wert(profil.m_Wert40115);
    w.m_Wandbreite = Wert(profil.m_Wandstaerke);
    w.m_SchwelleOben = Wert(profil.m_SchwelleOben);
    w.m_MassSchwelle = Wert(profil.m_MassSchwelle);
    w.m_SchwelleAussen = Wert(profil.m_SchwelleAussen);
    w.m_Auflagerbreite = Wert(profil.m_Wert40065);
    w.m_HoeheInnen = Wert(profil.m_Wert40119);
    w.m_Schwellenzugabe = Wert(profil.m_Wert40069);
    // The profile input is no side of a ground plan: its owner is.
    if (const CKonstruktionsDachflaechenDialogTyp* pOwner = profil.GetHauptflaeche())
    {
        // Only the number is kept, so readers cannot tell an unset offset from an entered one; the
        // transom's bottom below keeps its state because it is drawn only when entered.
        w.m_dSchwellenVersatz = pOwner->m_Wert40066.m_Value;
        w.m_SchwellenFuss = Wert(pOwner->m_Wert40067);
        w.m_nSeitenNummer = SeitenNummer(*pOwner);
    }
    return w;
}
