// CHolzAusmittlung: the member cut. It computes the body of one member from its outline on one or two
// carrier planes, the head patterns of the outline edges and the cross-section: the prism where every
// head is square, else the construction run (head planes, corner lines walked down the head planes,
// crossing corner lines untangled, body edges, faces), with the fallbacks that drop head patterns;
// a profiled cross-section then replaces the rectangular body by its prism cut at the same heads.
// The building computation holds one and reuses it; nothing outlives a call but the member's body.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"

#include <functional>
#include <vector>

class CBasePosition;
class CHolz;
class CHolzFlaeche;
class CHolzMultiPlane;
class CKopfMuster;
class CObjEbene;
class CObjKante;
class Dimension;
class CTraegerFlaeche;
class CTraegerKante;

// A straight piece of the body's boundary on plane A of outline edge A and plane B of edge B
// (0-based into the edges' head plane lists, -1 for none; edge numbers 1-based, 0 for none).
struct CHolzSchnittKante
{
    CPunkt P1;
    CPunkt P2;
    int nKanteA = 0;
    int nKanteB = 0;
    int nEbeneA = -1;
    int nEbeneB = -1;
};

// The corner line at the end of an outline edge, from the top down.
struct CProfilSchnitt
{
    int nKante = 0;
    std::vector<CHolzSchnittKante> kanten;
};

// Where two neighbouring corner lines cross: the point and the cut edge of each.
struct CHolzSchnittPunkt
{
    CPunkt punkt;
    int nErste = 0;
    int nZweite = 0;
};

class CHolzAusmittlung
{
public:
    // The eaves cut-off of a rafter whose lower end cannot be built with its head pattern: the
    // member and the cut planes; the roof layers make their machining of it.
    using TraufAbschnittDienst = std::function<void(CHolz&, CRefObjectArray<CObjEbene>&)>;

    CHolzAusmittlung() = default;
    virtual ~CHolzAusmittlung() = default;
    CHolzAusmittlung(const CHolzAusmittlung&) = delete;
    CHolzAusmittlung& operator=(const CHolzAusmittlung&) = delete;

    // Cuts the member's body from its one or two carrier planes and sets it on the member; FALSE
    // when no closed body could be made, and the member then has none.
    BOOL Ausmitteln(CHolz& holz, const CRefObjectArray<CTraegerFlaeche>& traeger);
    void SetTraufAbschnittDienst(TraufAbschnittDienst dienst) { m_traufAbschnitt = std::move(dienst); }

    // The outline of a member lying on two carrier planes: the edges of each that do not lie in the
    // other's plane, chained head to tail; whether the chain closes.
    static BOOL ZweiFlaechenUmriss(CRefObjectArray<CObjKante>& umriss, const CTraegerFlaeche& a,
                                   const CTraegerFlaeche& b);
    // A new face of the body through the points, null when they give none; the points are used up.
    static CHolzFlaeche* NeueFlaeche(CHolzMultiPlane& koerper, CRefObjectArray<CObjPunkt>& punkte);
    // The face kind by the unit normal in the member frame: heads 5 and 6, sides 2 and 4, 1 and 3.
    static int FlaechenArt(const CPunkt& normale, const CPunkt& X, const CPunkt& Y, const CPunkt& Z);
    // The prism of the cross-section's outline laid out at edge k of the edges between the two end
    // planes, with the section's face kinds, set on the member; its face count. An outline the
    // section refuses gives 0 and leaves the member's body alone; a prism that cannot be built
    // throws the construction failure.
    static int QuerschnittsPrisma(const Dimension& querschnitt, int k,
                                  const CRefObjectArray<CObjKante>& kanten, const CEbene& E1,
                                  const CEbene& E2, CHolz& holz);

private:
    BOOL Berechne(CHolz& holz);
    bool Vorbereiten(CHolz& holz);
    // The construction run walks the outline counter-clockwise seen from the up axis Z; a member
    // that lies on its carrier plane's front (Z against the plane's normal, as wall trimmers and
    // rafters do) has its outline the other way round, and it is walked backwards.
    void UmrissGegenDenUhrzeiger();
    void Zuruecksetzen();
    int Prisma(CHolz& holz);
    // The two corners of the outline on both carrier planes, where it folds (1-based); false when
    // the outline does not meet the planes' common line in exactly two corners.
    bool Falte(int& nA, int& nB) const;
    BOOL Konstruiere(CHolz& holz);
    // The planes of every outline edge's head: its pattern's cut planes, the square cut without one.
    void KopfEbenen(const CBasePosition* pPosition);
    // The cut planes of the pattern on edge i for the position's member, in order: each through the
    // point that the cut before it set back by its offset along the cut, facing out of the outline.
    std::vector<CEbene> SchnittEbenen(int i, const CKopfMuster& muster, const CBasePosition* pPosition) const;
    void Eckschnitt(int i);
    BOOL Schritt(const CPunkt& P, CPunkt& P2, int i, int& a, int j, int& b, bool& bEnde) const;
    std::vector<CHolzSchnittPunkt> Kreuzungen(const CProfilSchnitt& F, const CProfilSchnitt& S) const;
    void EckschnitteEntflechten(int i, int j);
    void Koerperkanten();
    void Traufabschnitte(CHolz& holz);
    bool IstAnfangsKante(int i) const;

    // ---- the faces (HolzAusmittlungFlaechen.cpp)
    BOOL Koerper(CHolz& holz);
    void Oberseiten(CHolzMultiPlane& koerper) const;
    void Kopfseiten(CHolzMultiPlane& koerper);
    void Unterseite(CHolzMultiPlane& koerper) const;
    int SeitenArt(int i) const;
    void ProfilArten(CHolz& holz, CHolzMultiPlane& koerper) const;

    // ---- the profiled body (HolzProfilkoerper.cpp)
    void Profilkoerper(CHolz& holz) const;
    void ProfilPunkte(CHolz& holz, CRefObjectArray<CObjPunkt>& punkte) const;
    BOOL ProfilKopfseiten(const CHolz& holz, const std::vector<CHolzFlaeche*>& alte, int nArt,
                          CHolzMultiPlane& neu, const CRefObjectArray<CObjPunkt>& punkte) const;
    BOOL ProfilSeiten(const CHolz& holz, const CHolzMultiPlane& alt, CHolzMultiPlane& neu,
                      const CRefObjectArray<CObjPunkt>& punkte) const;
    void ProfilSeitenPunkte(int nArt, const CEbene& seite, const CPunkt& A, const CPunkt& B,
                            CRefObjectArray<CObjPunkt>& punkte, const CHolzMultiPlane& neu) const;

    // ---- the outline and its head patterns
    int GetAnzahlKanten() const { return m_umriss.GetSize(); }
    CObjKante& Kante(int i) const;
    CPunkt Anfang(int i) const;
    CPunkt Ende(int i) const;
    CPunkt Richtung(int i) const;
    // The head pattern of outline edge i, none once a fallback dropped it for this call.
    const CKopfMuster* KopfMuster(int i) const;
    const CEbene& KopfEbene(int i, int k) const;
    int GetAnzahlKopfEbenen(int i) const;
    // The carrier plane on the edge's upper side, null when none.
    CTraegerFlaeche* OberFlaeche(const CObjKante& kante) const;
    // The normal of the carrier plane turned to the up axis' side; Z without a plane.
    CPunkt ObenNormale(const CTraegerFlaeche* pFlaeche) const;
    // A world vector in the member frame.
    CPunkt ImRahmen(const CPunkt& v) const;
    // Signed distance below the lower plane: positive beneath it.
    double UnterAbstand(const CPunkt& p) const { return m_unten.Abstand(p); }

    std::vector<std::vector<CEbene>> m_kopfEbenen;
    CRefObjectArray<CTraegerFlaeche> m_traeger;
    CRefObjectArray<CObjKante> m_umriss;
    // The outline's edges run against their own direction: it was walked backwards.
    bool m_bUmgekehrt = false;
    // The head patterns the fallbacks dropped, by outline edge; the carrier edges keep theirs.
    std::vector<bool> m_ohneKopfMuster;
    std::vector<CProfilSchnitt> m_eckschnitte;
    std::vector<CHolzSchnittKante> m_koerperkanten;
    std::vector<CHolzSchnittKante> m_unterkanten;
    double m_dStaerke = 0.0;
    double m_dBreite = 0.0;
    CPunkt m_X;
    CPunkt m_Y;
    CPunkt m_Z;
    CEbene m_unten;
    TraufAbschnittDienst m_traufAbschnitt;
};
