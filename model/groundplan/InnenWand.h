// CInnenWand: an inner wall, standing against a house side or against another inner wall, its
// parent. It holds no coordinates of its own: its start is derived from one of the parent's four
// corners by a distance along the parent and a sideways offset, its direction from the parent's
// by a relative angle, so that it follows the parent wherever the parent goes.
#pragma once

#include "model/groundplan/Wand.h"

#include <functional>
#include <optional>
#include <vector>

class CSchnittKante;

// The faces of a storey's walls that run-on walls stop at, each tagged with its wall's number.
using CWandKantenListe = std::vector<CSchnittKante>;

class CInnenWand : public CWand
{
    DECLARE_SERIAL(CInnenWand)
public:
    CInnenWand() = default;
    CInnenWand(const CInnenWand& quelle, CHausGrund* pHausGrund);
    // A wall of that load-bearing thickness, length and relative angle (each applied when not 0)
    // in the parent's ground plan, placed from reference corner nBezugsecke by the distance and
    // the offset and built from reference face nBezugsseite.
    CInnenWand(double dTragschicht, double dLaenge, double dWinkel, CWand* pParent, int nBezugsecke,
               int nBezugsseite, double dAbstand, double dVersatz, BOOL bBisZurWand);
    // A wall drawn from start to end against the parent, measured from reference corner
    // nBezugsecke, built from reference face nBezugsseite with the build-up and then the wall type
    // of that name, turned by bGespiegelt; nFortsetzung 1 for a drawn continuation, which then
    // meets the parent's face 1 where it crosses it. The parent holds the new wall.
    CInnenWand(CWand* pParent, const CPunkt& start, const CPunkt& ende, BOOL bBisZurWand, int nBezugsecke,
               int nBezugsseite, const CSchichten& aufbau, const CString& aufbauName, BOOL bGespiegelt,
               int nFortsetzung);
    ~CInnenWand() override;

    // Stored in version 5; versions 1 to 5 are read.
    void Serialize(CArchive& ar) override;

    // ----- The parent and the chain
    CWand* GetParent() const { return m_pAnschlussWand; }
    void SetParent(CWand* pParent) { m_pAnschlussWand = pParent; }
    // The parent, whatever is asked; an inner wall has no next side.
    CWand* GetAnschlussWand(BOOL bZyklisch) override;
    CWand* GetNachfolger(BOOL bZyklisch) override;
    // A continuation: a further piece of a bent wall, mitred to its parent.
    BOOL IstFortsetzung() const { return m_nFortsetzung == 1; }
    // The first child that continues this wall; null if none.
    CInnenWand* GetFortsetzung() const;
    // The parent when this wall is the parent's continuation.
    CInnenWand* GetFortgesetzteWand() const;
    // 1 for a wall on a house side, one more for every inner wall in between.
    int GetKettenNummer() const override;
    // This wall and the inner walls it hangs on, each once, the outermost last; with bisVor, the
    // walk ends below the first of them for which it holds.
    std::vector<CInnenWand*> GetKette(const std::function<bool(CInnenWand&)>& bisVor = {});

    // ----- Placement
    // While its line is invalid, re-places this wall and the inner-wall ancestors whose lines are
    // invalid too, outermost first; a valid line higher up is where they rest.
    CPunkt GetStartPunkt() override;
    CPunkt GetEndPunkt() override;
    // The direction of C to D when the corners are valid, else the angle the valid line was placed
    // at, else the parent's absolute angle plus the relative angle.
    double GetAbsolutenWinkel() override;
    // The start from the parent's reference corner (at the parent's end for a continuation or the
    // second piece of a split), the end from the length and the absolute angle; the parent's
    // absolute angle is asked for unless given. Answers the wall's own absolute angle when the
    // placement read no corners, so that nothing it depends on changed on the way.
    std::optional<double> BerechneLage(std::optional<double> dParentWinkel);
    // Re-expresses where the wall stands (its points A to D) as distance, offset and length from
    // the parent's corners R1 to R4, without moving it. Corners too close together to measure
    // along keep the old values; answers whether the placement was taken.
    BOOL SetzeLage(CPunkt a, CPunkt b, CPunkt c, CPunkt d, const CPunkt& r1, const CPunkt& r2,
                   const CPunkt& r3, const CPunkt& r4);
    // When the parent's faces swap sides (a differs from b), the reference corner moves to the
    // parent's other face: 1 and 3, 2 and 4 are exchanged.
    void TauscheBezugsseite(int a, int b);
    // The parent's corners R1 to R4 and K1 to K4 in that order: a placement measured from the
    // K corner becomes one measured from the R corner, the wall staying where it is; then the
    // wall hands its own corners on to its children.
    void UebertrageBezug(const CPunkt (&ecken)[8]);
    using CWand::UebertrageBezug;
    // Re-expresses the placement from the wall's present corners: its finished faces with
    // bFertigeFlaechen, else its load-bearing layer mitred with the walls it continues and that
    // continue it.
    void NeuPlatzieren(BOOL bFertigeFlaechen);
    // Splits the wall where the point measured from corner nEcke of its layer 0 falls square onto
    // the layer's face 1: this wall ends there and a second piece, hung on it, runs on to the old
    // end. Nothing without ground plan or for a layer 0 without length.
    void Teilen(double dAbstand, int nEcke) override;
    // Builds the wall from face 0 of its load-bearing layer, without moving it; and back to the
    // face the user chose.
    void BezugAufSeite0();
    void BezugZurueck();

    // ----- Height and build-up
    // The interior wall height of the wall heights.
    double GetHoehe() const override;
    void SetHoehe(double dHoehe) override;
    void AusrichtenSchichten(BOOL bModus) override;
    // Start corners on the start edge, end corners on the end edge of the last computation, each
    // square to the wall while that edge is not known; the start corners of a numbered layer
    // where its faces meet the parent's faces of that number.
    CPunkt GetEcke(int nEcke, const SchichtWahl& wahl) override;

    // ----- Geometry
    // The corner where face fA of layer nA of wall A meets face fB of layer nB of wall B. Without
    // wall A it lies on wall B's face where the start edge crosses it, without wall B on wall A's
    // face where the end edge crosses it (the plain end of the face while that edge is unknown).
    // A wall B that turns straight back is no partner; the origin without either wall.
    CPunkt Eckpunkt(int nA, int fA, CWand* pA, int nB, int fB, CWand* pB);
    // Lays out every layer of the wall from its reference point to its length: each starts on
    // the parent's face it abuts (or its end face for a continuation or second piece, square when
    // the start lies outside the parent) and ends square, mitred with its continuation, or along
    // the wall it runs on to. Fills the layers' outlines, the corners A to D and the start and end
    // directions; a failure leaves the corners invalid and passes on.
    void BerechneGeometrie();
    // Whether the point lies in the wall's footprint, within 0.011.
    static BOOL PunktInWand(CWand& wand, const CPunkt& punkt);

    // ----- Carrier planes and run-on length
    // The wall's carrier planes on its face 1 from its lower height up to its height, cut by the
    // roofs, replace its earlier ones; the number made, 0 for a wall without height.
    int CreateTraegerFlaechen(CRefObjectArray<CDachKoerper>& dach, CTraegerMultiPlane& koerper) override;
    // A wall that runs on to the next wall takes its length and face lengths from rays along it
    // against the faces in the list (10.0 where a ray meets none); every wall then adds its own
    // two faces to the list.
    void BestimmeLaengeBisWand(CWandKantenListe& kanten);
    // The nearest face that the half-line from the point at the plan angle meets, farther than
    // 0.01 and nearer than 100000, skipping the two given faces: its distance, or false.
    static BOOL SucheNaechsteKante(const CPunkt& punkt, double dWinkel, const CWandKantenListe& kanten,
                                   const CSchnittKante& auslassen1, const CSchnittKante& auslassen2,
                                   double& dAbstand);

    // Drops the placement and the corners of this wall, its children and, for a continuation, its
    // parent; every wall once per change.
    void MakeDirty() override;
    // A continuation mitres this wall's end and the children stand on its corners, but the wall
    // this one continues reads only its input: it stays as it is, so that a chain grown wall by
    // wall is not dropped whole for each wall.
    void InnenWandAngehaengt() override;

    int m_nBezugsseite = 0;
    int m_nBezugsseiteGewaehlt = 0;
    int m_bBisZurWand = 0;
    double m_dAbstand = 0.0;
    double m_dVersatz = 0.0;
    int m_nBezugsecke = 0;
    double m_dLaengeSeite0 = 0.0;
    double m_dLaengeSeite1 = 0.0;
    // 0 free, 1 continuation of the parent, 2 second piece of a split.
    int m_nFortsetzung = 0;
    // Unit directions of the start and end edges; zero while square or not computed.
    CPunkt m_AnschlussRichtung;
    CPunkt m_EndRichtung;

private:
    // The parent; the null-pointer text without one.
    CWand& GetParentPflicht() const;
    void KopiereFelder(const CInnenWand& quelle);
    // Builds the wall from that reference face where its load-bearing layer stands now.
    void WechsleBezugsseite(int nSeite);
    // Drops the placement and corners of this wall and its children, with bFortgesetzte those of
    // the wall it continues as well.
    void Verwerfen(BOOL bFortgesetzte);

    CPtr<CWand> m_pAnschlussWand;
    // The absolute angle the line was last placed at; it answers for the wall while the line is
    // valid and the corners are not.
    std::optional<double> m_dLinienWinkel;
};
DECLARE_RUNTIME_CLASS_OF(CInnenWand)
