// CMehrEbenenSchnitt: the cut of bodies by a cut surface made of an ordered chain of planes whose
// neighbours meet in lines of one common direction, the axis. Seen along the axis the surface is an
// open polyline: a half-plane, strips between corner lines, a half-plane. Of every body the part on
// the negative side of the surface remains, closed with cap faces in the planes; the two-sided cut
// hands out both parts. One object serves one cut and lives on the caller's stack.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Ebene.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/cuts/SchnittPunkte.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class CFlaeche;
class CGeoSet;
class CKante;
class CKurve;
class CMultiPlane;
class CObjKante;
class CObjPunkt;

class CMehrEbenenSchnitt
{
public:
    // Bits of the error word; any of them stops further faces and caps of the body being cut.
    enum Fehler : int
    {
        FehlerFlaeche = 1,
        FehlerAusnahme = 2,
        FehlerSchnittfolge = 4,
        FehlerUmlauf = 8,
        FehlerProjektion = 16,
        FehlerParallelDeterminante = 32,
        FehlerParallelSchnittfolge = 64,
        FehlerParallelUmlauf = 128,
        FehlerBruecke = 256,
        FehlerKeineFolgekante = 1024,
        FehlerKetteGeschlossen = 2048,
        // A corner lies on a plane that may not move, or that the snap step cannot move: the
        // pieces would be unsound.
        FehlerEckeAufEbene = 4096
    };
    // Half-planes of the surface reach this far (model units) beyond the outer corners.
    static constexpr double dProfilReichweite = 1000.0;

    // The chain of the areas' planes; consecutive parallel areas leave the caller's array first.
    // bUmkehren reverses the axis and so the side that remains (two or more planes only).
    CMehrEbenenSchnitt(CRefObjectArray<CFlaeche>& kette, BOOL bUmkehren);
    // One plane; the cut makes its own plane object. A null or invalid plane fails the set-up.
    explicit CMehrEbenenSchnitt(const CEbene* pEbene);
    CMehrEbenenSchnitt(const CMehrEbenenSchnitt&) = delete;
    CMehrEbenenSchnitt& operator=(const CMehrEbenenSchnitt&) = delete;
    virtual ~CMehrEbenenSchnitt();

    // ---- The cut surface ----
    // Whether the set-up succeeded; a failed cut cuts nothing.
    BOOL IsGueltig() const { return m_nLetzteEbene >= 0; }
    // Number of planes minus 1; -1 when the set-up failed.
    int GetLetzteEbene() const { return m_nLetzteEbene; }
    const CEbene& GetEbene(int k) const { return m_ebenen[static_cast<size_t>(k)]; }
    const CPunkt& GetAchse() const { return m_achse; }
    const CPunkt& GetErsteRichtung() const { return m_ersteRichtung; }
    const CPunkt& GetLetzteRichtung() const { return m_letzteRichtung; }
    const CEbene& GetProfilEbene() const { return m_profilEbene; }
    // Corner k (planes k and k+1 in the profile plane); empty when it was lost by a move.
    const std::optional<CPunkt>& GetEckpunkt(int k) const { return m_ecken[static_cast<size_t>(k)]; }
    // The open polyline of the surface seen along the axis, m + 2 points.
    std::vector<CPunkt> GetProfil() const;

    // ---- Settings and results of a cut ----
    // Set: the body cut first moves the planes off the body's vertices. Clear: the planes stay.
    void SetErsterDurchgang(BOOL bErster) { m_bErsterDurchgang = bErster; }
    // Planes are moved off vertices by this factor times the tolerance.
    void SetFangFaktor(double dFaktor) { m_dFangFaktor = dFaktor; }
    int GetFehlerWort() const { return m_nFehlerWort; }
    int GetFehlerAnzahl() const { return m_nFehlerAnzahl; }
    // Every point placed on the surface while faces were cut, with the plane it lies on.
    const std::vector<CPunktMESchnitt>& GetSchnittpunkte() const { return m_schnittpunkte; }

    // ---- Moving the surface ----
    // Moves the planes off the body's vertices, or off the given corners, each by -snap factor x
    // eps as often as needed; a step too small to move a plane adds FehlerEckeAufEbene instead.
    void EbenenAbruecken(CMultiPlane& koerper);
    void EbenenAbruecken(const std::vector<const CPunkt*>& ecken);
    // Moves plane k by s along its normal; an index outside the chain adds 1 to the error word.
    void VerschiebeEbene(int k, double s);
    // The profile plane and the corners again from the planes.
    void BerechneEckpunkte();
    // The line of plane k + 1 in the profile plane, as a new edge (chains of two planes or more).
    CKante* GetProfilKante(int k) const;
    // Whether p lies on corner line k (through corner k along the axis); t its position along it.
    BOOL ParameterAufEcklinie(int k, const CPunkt& p, double& t) const;

    // ---- Cutting (MehrEbenenFlaechenSchnitt.cpp, MehrEbenenKoerperSchnitt.cpp) ----
    // Appends the remaining pieces of the face as new faces on pSet (a new set when null). In the
    // first pass the planes are first moved off the face's corners, as a body cut moves them off
    // the body's vertices; they stay moved for later cuts with this object. In the second pass
    // they may not move, and a corner closer to a plane than half a snap step fails the cut.
    BOOL EchterMehrEbenenSchnittF(CFlaeche* pFlaeche, CGeoSet* pSet, CRefObjectArray<CFlaeche>& ausgabe);
    // 1 when the point lies on the remaining side of the part of the surface a ray from it meets
    // first, 0 on the other side, -1 undecided. q2 is the point in the 2D of the profile points.
    int SeiteDesPunktes(const std::vector<CPunktMESchnitt>& profil, const CPunkt& q2, const CPunkt& p3);
    // Cuts one body into a new body of its kind, closed with caps; appended when all went well.
    BOOL Mehrebenenschnitt(CMultiPlane* pKoerper, CRefObjectArray<CMultiPlane>& ausgabe);
    // Both sides: the remaining part into ausgabe1, the complementary part into ausgabe2.
    BOOL MehrebenenschnittBeidseitig(CMultiPlane* pKoerper, CRefObjectArray<CMultiPlane>& ausgabe1,
                                     CRefObjectArray<CMultiPlane>& ausgabe2);

private:
    // What the cap builder knows of an open edge of the new body.
    struct Kanteninfo
    {
        enum Art
        {
            Offen = 0,
            Schnittkante = 1,
            Verbraucht = 2,
            Start = 3,
            StartOhneFolge = 4
        };
        int nArt = Offen;
        int nEbene = 999;
    };

    void Initialisiere();
    // The first plane closer than half a snap step to one of the corners, taken in order; -1.
    int EbeneNahe(const std::vector<const CPunkt*>& ecken) const;
    // Profile plane through corner 0 with the axis as normal, directions from the single plane.
    void RichteEinzelebeneEin();
    // The segment's end points as the face's curve runs.
    static std::pair<CPunkt, CPunkt> KantenEnden(const CKurve& kurve, int nKante);
    // The 3D point of a record on the face being cut.
    CPunkt PunktVon(const CFlaeche& flaeche, const CSchnittPunktInfo& info) const;
    void Merke(const CPunkt& p, int nEbene) { m_schnittpunkte.emplace_back(p, nEbene); }
    // Appends the piece a-b to the loop unless it is shorter than the tolerance.
    static void HaengeAn(KantenArray& schleife, const CPunkt& a, const CPunkt& b);

    // ---- The face cut (MehrEbenenFlaechenSchnitt.cpp) ----
    void SchneideFlaeche(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe);
    void ProjiziereProfil(const CFlaeche& flaeche);
    int BerechneSchnittpunkte(const CFlaeche& flaeche);
    // Whether the new record of the edge s-ende stays, where it lies at the bend knick between its
    // segment, coming from vor, and the one before, going on to nach (all in 2D): of the two records
    // of the bend one stays where the profile crosses the edge there, none where it only touches it.
    bool BleibtAmKnick(const CSchnittPunktInfo& info, const CPunkt& s, const CPunkt& ende, const CPunkt& vor,
                       const CPunkt& knick, const CPunkt& nach);
    void EntferneUeberzaehligenPunkt();
    // Appends a piece with one empty loop and finds the first free record, where the loop starts;
    // that loop, or null with nFehler added when no record is free but the last.
    KantenArray* BeginneSchleife(int& nStart, int nFehler);
    void BildeRestflaechen(const CFlaeche& flaeche, int nRest);
    void ErzeugeSchnittlinie(const CFlaeche& flaeche, int& nRest, int q, KantenArray& schleife);
    // Walks the face boundary from record von to the next record, appending the pieces; the record
    // reached, or -1 with nFehler added when the walk went round its curve without finding one.
    int LaufeRand(const CFlaeche& flaeche, int von, KantenArray& schleife, int nFehler);
    int FindeNaechstenSchnittpunkt(int nKurve, int nKante, double t) const;
    void SchneideParallel(const CFlaeche& flaeche);
    void BildeParallelflaechen(const CFlaeche& flaeche, int nRest);
    // The holes the cut does not meet go to the piece that holds them; the others lie on the side
    // that goes.
    void UebernimmUnberuehrteLoecher(const CFlaeche& flaeche);
    // The point of the face as the side test reads it, in the 2D of the profile points.
    CPunkt SeitenPunkt2D(const CPunkt& p, bool bParallel) const;
    void KopiereGanz(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe);
    void ErzeugeFlaechen(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe);
    int SchneideStrahlMitStrecke(const CPunkt& q, const CPunkt& r, const CPunkt& s1, const CPunkt& s2,
                                 double& dStrahl, double& dStrecke) const;
    int LiegtAufGerade(const CPunkt& q, const CPunkt& r, const CPunkt& v) const;

    // ---- Caps (MehrEbenenKoerperSchnitt.cpp) ----
    void KlassifiziereOffeneKanten(CMultiPlane& neu);
    void LoescheKantenInfos();
    Kanteninfo* Info(CObjKante* pKante);
    void SchliessenAnEbene(int k, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe);
    CObjKante* FindeStartkante(int k);
    // The unused cut edge of plane k that starts at the point.
    CObjKante* FindeFolgekante(int k, const CObjPunkt* pEnde);
    // Where the cap of plane k goes on along a corner line from p, the end of x (null when p was
    // reached over a bridge): the start of the cut edge that p pairs with there.
    CObjPunkt* FindeBrueckenziel(int k, const CObjKante* x, const CObjPunkt* p);

    BOOL m_bErsterDurchgang = TRUE;
    double m_dFangFaktor = 10.0;
    CPunkt m_achse;
    std::vector<CEbene> m_ebenen;
    int m_nLetzteEbene = -1;
    std::vector<std::optional<CPunkt>> m_ecken;
    CEbene m_profilEbene;
    CPunkt m_ersteRichtung;
    CPunkt m_letzteRichtung;
    // The areas that gave the planes; the caps are made through them. Held, never changed.
    std::vector<CRefPointer<CFlaeche>> m_ebenenObjekte;
    // The open edges of the body being closed, in the order of its edge set.
    std::vector<std::pair<CObjKante*, Kanteninfo>> m_offeneKanten;
    std::unordered_map<const CObjKante*, size_t> m_offeneKantenIndex;
    std::vector<CPunktMESchnitt> m_schnittpunkte;
    int m_nFehlerAnzahl = 0;
    int m_nFehlerWort = 0;
    BOOL m_bZweiterDurchgang = FALSE;

    // ---- Per face ----
    double m_dAchseNormale = 0.0;
    std::vector<CPunkt> m_profilAufFlaeche;
    std::vector<CPunktMESchnitt> m_profil2D;
    // The coordinate that the 2D tests of the face drop.
    CProjektionsachse m_projektion;
    KantenFlaechenArray m_neueSchleifen;
    std::vector<CSchnittPunktInfo> m_infos;
    // The face's own plane frame: origin and two unit directions with u x v = n.
    CPunkt m_rahmenUrsprung;
    CPunkt m_rahmenU;
    CPunkt m_rahmenV;
};
