// The profiled body: the prism of the cross-section's profile along the member, cut at the start
// and the end where the rectangular body was cut, its sides taking the kinds of the rectangle's
// sides they lie in.
#include "model/members/HolzAusmittlung.h"

#include "core/ProgramExceptions.h"
#include "core/SwallowExceptions.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjKante.h"
#include "geometry/areas/TFlaeche.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/solids/HolzMultiPlane.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/crosssections/Querschnitt.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <algorithm>

namespace
{
// Profile sides that lie inside the rectangle.
constexpr int kInnereProfilSeite = 30;

// The pointers stay the body's own: they hold only as long as koerper lives and keeps its faces.
// Faces are counted from 1.
std::vector<CHolzFlaeche*> FlaechenDerArt(const CHolzMultiPlane& koerper, int nArt)
{
    std::vector<CHolzFlaeche*> flaechen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (koerper.GetFlaeche(i)->GetFlaechenArt() == nArt)
            flaechen.push_back(koerper.GetFlaeche(i));
    return flaechen;
}

// A side of the profiled body takes the kind of the rectangle's face in its plane, else 30.
void ProfilSeitenArt(const CHolzMultiPlane& alt, CHolzFlaeche& flaeche)
{
    // Set before the search, so that every early way out leaves a valid kind. The first face of
    // the old body with an equal plane wins.
    flaeche.SetFlaechenArt(kInnereProfilSeite);
    // Dropped: a side whose plane cannot be compared keeps the inner profile kind set above.
    SwallowExceptions(
        [&]
        {
            // A side without a plane never enters the loop and stays an inner profile side.
            const CEbene* pEbene = flaeche.GetEbene();
            for (int i = 1; pEbene && i <= alt.GetAnzahlFlaechen(); ++i)
            {
                const CEbene* pAlte = alt.GetFlaeche(i)->GetEbene();
                if (pAlte && *pAlte == *pEbene)
                {
                    flaeche.SetFlaechenArt(alt.GetFlaeche(i)->GetFlaechenArt());
                    return;
                }
            }
        });
}
} // namespace

// Builds the new body apart from the old one and hands it to the member only when both heads and
// the sides have succeeded; each earlier return leaves the member's body as it was. The heads come
// first because ProfilSeiten() reads its corners from the head faces already in the new body.
void CHolzAusmittlung::Profilkoerper(CHolz& holz) const
{
    // Holds the old body for the whole method: the lists of head faces point into it, also after
    // SetKoerper() has replaced it at the member.
    const CRefPointer<CHolzMultiPlane> pAlt(holz.GetKoerper());
    if (!pAlt)
        return;
    const std::vector<CHolzFlaeche*> anfaenge = FlaechenDerArt(*pAlt, 5);
    const std::vector<CHolzFlaeche*> enden = FlaechenDerArt(*pAlt, 6);
    if (anfaenge.empty() || enden.empty())
        return;
    CRefObjectArray<CObjPunkt> profil;
    ProfilPunkte(holz, profil);
    CRefPointer<CHolzMultiPlane> pNeu(new CHolzMultiPlane);
    // The kinds are 5 for faces at the start and 6 for faces at the end. An empty profile needs no
    // test here, since the first call refuses fewer than three points.
    if (!ProfilKopfseiten(holz, anfaenge, 5, *pNeu, profil) ||
        !ProfilKopfseiten(holz, enden, 6, *pNeu, profil) || !ProfilSeiten(holz, *pAlt, *pNeu, profil))
        return;
    holz.SetKoerper(pNeu);
    pNeu->IsGeschlossen();
}

// Gives the contour that the heads and sides are built from. Without a cross-section, a position
// or the axes of the hull box, the array stays as it came, empty in Profilkoerper(), and the
// profiled body is given up there.
void CHolzAusmittlung::ProfilPunkte(CHolz& holz, CRefObjectArray<CObjPunkt>& punkte) const
{
    CPunkt O, a, b, c;
    const CHolzMuster* pMuster = holz.GetMuster();
    const Dimension* pQuerschnitt = pMuster ? pMuster->GetDimension() : nullptr;
    const CBasePosition* pPosition = holz.GetPosition();
    if (!pQuerschnitt || !pPosition || !holz.GetHuellQuaderAchsen(O, a, b, c))
        return;
    CRefObjectArray<CObjKante> kanten;
    // Two opposite edges of the box side at c: the first runs along b at the a end, the second
    // runs back against b at the O end.
    kanten.Add(new CObjKante(O + a + c, O + a + b + c));
    kanten.Add(new CObjKante(O + b + c, O + c));
    // The normals of the two planes point away from each other, m_X at the end and -m_X at the
    // start.
    const CEbene ende(O + a + c, m_X);
    const CEbene anfang(O + c, -m_X);
    CRefObjectArray<CObjPunkt> zweites;
    // The second contour is not used: the body is a prism along m_X, so one contour is enough and
    // is projected along m_X onto each head plane.
    pQuerschnitt->BerechneEndPolygone(pPosition->GetRahmen()[3], 2, kanten, ende, anfang, m_X, punkte,
                                      zweites);
}

// Cuts each old head face with the profile projected into its plane and adds the resulting pieces
// to neu. One face may give several pieces or none; the answer is TRUE when at least one was added
// and nothing was thrown. After FALSE, neu may hold a part of the heads and must be dropped, as
// Profilkoerper() does.
BOOL CHolzAusmittlung::ProfilKopfseiten(const CHolz& /*holz*/, const std::vector<CHolzFlaeche*>& alte,
                                        int nArt, CHolzMultiPlane& neu,
                                        const CRefObjectArray<CObjPunkt>& punkte) const
{
    // Fewer than three points enclose no area; this also catches the empty contour from
    // ProfilPunkte().
    if (punkte.GetSize() < 3)
        return FALSE;
    int nGemacht = 0;
    // Dropped: the head faces answer FALSE and the member keeps its rectangular body.
    const bool bGelaufen = SwallowExceptions(
        [&]
        {
            for (CHolzFlaeche* pKopf : alte)
            {
                const CEbene* pEbene = pKopf->GetEbene();
                if (!pEbene)
                    continue;
                CRefObjectArray<CObjPunkt> projiziert;
                // Projected along m_X and not along the face's normal, so that a slanted cut gets
                // the stretched contour: at 45 degrees a height of 100 becomes about 141 along the
                // slope.
                Dimension::ProjiziereKontur(*pEbene, m_X, punkte, projiziert);
                CRefPointer<CFlaeche> pProfil(new CTFlaeche<CObjKante>);
                pProfil->SetPunkte(projiziert);
                CFlaechenListe kopf;
                kopf.Add(pKopf);
                CFlaechenListe profil;
                profil.Add(pProfil);
                KantenFlaechenArray stuecke;
                // A head face that the profile does not meet is left out without failing the
                // others.
                if (!FlaechenSchnitt(stuecke, &kopf, nullptr, &profil, nullptr, pEbene, &m_X))
                    continue;
                for (int s = 0; s < stuecke.GetSize(); ++s)
                {
                    CRefPointer<CFlaeche> pFlaeche(neu.CreateFlaeche());
                    if (!pFlaeche->SetAusFlaeche(*stuecke.GetAt(s), 0))
                        continue;
                    const double dX = pFlaeche->GetNormale()->Skalarprodukt(m_X);
                    // Head normals must point out of the body: along m_X at the end, against it at
                    // the start. An end piece with dX = -0.7 is turned round and then has 0.7.
                    if ((nArt == 6 && dX < 0.0) || (nArt == 5 && dX > 0.0))
                        pFlaeche->Umdrehen();
                    if (CHolzFlaeche* pNeu = static_cast<CHolzFlaeche*>(neu.AddObjFlaeche(*pFlaeche)))
                    {
                        pNeu->SetFlaechenArt(nArt);
                        ++nGemacht;
                    }
                }
            }
        });
    return bGelaufen && nGemacht > 0;
}

// Makes one side for each contour edge from A to B. It needs the finished heads of both ends in
// neu. Edges that give no side are passed over without changing the answer; only an exception
// makes it FALSE.
BOOL CHolzAusmittlung::ProfilSeiten(const CHolz& /*holz*/, const CHolzMultiPlane& alt, CHolzMultiPlane& neu,
                                    const CRefObjectArray<CObjPunkt>& punkte) const
{
    // Dropped: the sides answer FALSE and the member keeps its rectangular body.
    return SwallowExceptions(
        [&]
        {
            const int n = punkte.GetSize();
            for (int i = 1; i <= n; ++i)
            {
                const CPunkt A = *punkte.GetAt(i);
                const CPunkt B = *punkte.GetAt(i + 1);
                CPunkt u = B - A;
                // Two coincident contour points have no direction and so span no side plane.
                if (!u.Normiere())
                    continue;
                const CEbene seite(A, m_X, u);
                CRefObjectArray<CObjPunkt> seitenPunkte;
                // The order of the two calls makes the outline of the side run round: the end
                // points come from A to B, the start points from B back to A. With A at 0 and B at
                // 10 the points lie at 0, 10 at the end, then 10, 0 at the start.
                ProfilSeitenPunkte(6, seite, A, B, seitenPunkte, neu);
                ProfilSeitenPunkte(5, seite, A, B, seitenPunkte, neu);
                if (seitenPunkte.GetSize() == 0)
                    continue;
                if (CHolzFlaeche* pFlaeche = neu.AddFlaeche(seitenPunkte, TRUE))
                    ProfilSeitenArt(alt, *pFlaeche);
            }
        });
}

// Appends the corners one end contributes to a side. It takes the edges of the head faces of kind
// nArt that lie in the side's plane between A and B, sorts their end points along the edge and
// drops repeated ones.
void CHolzAusmittlung::ProfilSeitenPunkte(int nArt, const CEbene& seite, const CPunkt& A, const CPunkt& B,
                                          CRefObjectArray<CObjPunkt>& punkte,
                                          const CHolzMultiPlane& neu) const
{
    CPunkt w = B - A;
    w.Normiere();
    // Turning the direction round for the start makes the same ascending sort give the points from
    // B to A.
    if (nArt == 5)
        w = -w;
    // The range of the edge on w. For the start the signs are turned: A at 2 and B at 10 become -2
    // and -10, and the swap makes the range -10 to -2.
    double a = A.Skalarprodukt(w);
    double b = B.Skalarprodukt(w);
    if (a > b)
        std::swap(a, b);
    const double dEps = GeoEps();
    std::vector<CPunkt> gesammelt;
    for (int i = 1; i <= neu.GetAnzahlFlaechen(); ++i)
    {
        const CHolzFlaeche* pFlaeche = neu.GetFlaeche(i);
        // A face of another kind gets a null curve, which keeps the edge loop from running.
        const CKurve* pKurve = pFlaeche->GetFlaechenArt() == nArt ? pFlaeche->GetAussenKurve() : nullptr;
        for (int k = 1; pKurve && k <= pKurve->GetAnzahlKanten(); ++k)
        {
            const CObjKante& kante = *pKurve->GetKante(k);
            const CPunkt p1 = *kante.GetAnfangsPunkt();
            const CPunkt p2 = *kante.GetEndPunkt();
            const auto innen = [&](const CPunkt& p)
            {
                const double t = p.Skalarprodukt(w);
                // Separate contour edges can lie in one plane, so the plane alone does not decide;
                // the range keeps the points of another edge out. The tolerance keeps corners that
                // rounding has moved just past A or B.
                return t >= a - dEps && t <= b + dEps;
            };
            if (seite.EnthaeltKante(kante) && innen(p1) && innen(p2))
            {
                gesammelt.push_back(p1);
                gesammelt.push_back(p2);
            }
        }
    }
    // The edges come face by face and in either direction, so they are put in order before they
    // can form an outline.
    std::stable_sort(gesammelt.begin(), gesammelt.end(),
                     [&w](const CPunkt& p, const CPunkt& q)
                     { return p.Skalarprodukt(w) < q.Skalarprodukt(w); });
    // Neighbouring edges share a corner, so 0, 4, 4, 10 becomes 0, 4, 10. The comparison also
    // reaches the last point of the call before, which joins end and start into one corner where
    // they meet.
    for (const CPunkt& p : gesammelt)
        if (punkte.GetSize() == 0 || (p - CPunkt(*punkte.GetAt(punkte.GetUpperBound()))).Betrag() >= dEps)
            punkte.Add(new CObjPunkt(p));
}

// Builds the member's body straight from the section's contours in the planes E1 and E2 and
// answers its number of faces, or 0 when the section gives no contour.
int CHolzAusmittlung::QuerschnittsPrisma(const Dimension& querschnitt, int k,
                                         const CRefObjectArray<CObjKante>& kanten, const CEbene& E1,
                                         const CEbene& E2, CHolz& holz)
{
    CRefObjectArray<CObjPunkt> A1;
    CRefObjectArray<CObjPunkt> A2;
    CPunkt x;
    holz.GetRichtungX(x);
    // A section whose outline is refused gives no points and so no body.
    if (querschnitt.BerechneEndPolygone(CPunkt(), k, kanten, E1, E2, x, A1, A2) == 0)
        return 0;
    // Asked for only once the contours exist, so a refused outline does not touch the member's
    // body.
    const CRefPointer<CHolzMultiPlane> pKoerper = holz.KoerperZumNeubau();
    if (!pKoerper->CreateAusPolygonen(A1, A2))
        ThrowConstructionFailed(IDS_KONSTRUKTION_HOLZKOERPER);
    const int nFlaechen = pKoerper->GetAnzahlFlaechen();
    // The kind follows from the face's number and the total, so it must be set while the faces
    // still stand in the order CreateAusPolygonen() left them.
    for (int i = nFlaechen; i >= 1; --i)
        pKoerper->GetFlaeche(i)->SetFlaechenArt(querschnitt.FlaechenArt(i, nFlaechen));
    pKoerper->IsGeschlossen();
    holz.SetKoerper(pKoerper);
    return pKoerper->GetAnzahlFlaechen();
}
