// CWand: a house side, one straight wall of a ground plan. It keeps its input values (thickness,
// length, the corner angle to the previous side), its layer build-up, its wall heights, the inner
// walls standing against it, its wall ends, gable divisions, sill macro and member division, and
// the caches of its reference line and corner points. Inner walls and the roof-plane definitions
// derive from it.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "model/groundplan/WandLinie.h"
#include "model/services/BesitzerWand.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/Winkel.h"

#include <cstdint>
#include <memory>

class CAltWandDaten;
class CBlechMultiPlane;
class CDachKoerper;
class CGeschoss;
class CGiebelTeilung;
class CObjKante;
class CPfostenTeilung;
class CPtrArray;
class CHausGrund;
class CInnenWand;
class CSchichten;
class CSchwellenMakro;
class CTeilungsBasis;
class CTraegerFlaeche;
class CTraegerMultiPlane;
struct CWandTraegerBasis;
class CWandEnde;
class CWandhoehe;

class CWand : public CBesitzerWand
{
    DECLARE_SERIAL(CWand)
public:
    // All fields at their defaults, new wall heights and sill macro, both plate flags set.
    CWand();
    // For a read: without the wall heights and the sill macro, which the stored form brings; an old
    // form gets the defaults as its read begins.
    explicit CWand(CForReading);
    // A side of the ground plan from its input values; a thickness, length or angle of 0 stays
    // unset. The wall height and the lower height are set in the side's wall heights when given.
    // The side draws the next serial number; its plate flags are cleared.
    CWand(double dWandstaerke, double dLaenge, double dWinkel, CHausGrund* pHausGrund,
          const double* pWandhoehe = nullptr, const double* pUntereHoehe = nullptr);
    // A copy of the side for the ground plan; with bAuchInnenwaende the inner walls too.
    CWand(const CWand& quelle, CHausGrund* pHausGrund, BOOL bAuchInnenwaende = TRUE);
    ~CWand() override;

    // Stored in version 22; older versions are read by the conversion of old projects.
    void Serialize(CArchive& ar) override;

    // ----- Older stored forms
    // Reads the items of versions 0 to 21 after the version word; version 5 and versions above
    // 21 raise the bad-schema error. A roof-plane definition whose side part has version 0 to 4
    // finds the archive back at that version word after the first call, with the old-data record
    // made.
    BOOL LiesAlteVersion(CArchive& ar, WORD wVersion);
    // The record of a side of versions 0 to 4; null for any other.
    CAltWandDaten* GetAltDaten() const { return m_pAltDaten.get(); }
    // The old reference kind as a reference corner: 0 gives 3, 1 gives 4, 2 gives 2, others 1.
    int GetAltBezugsEcke() const;
    // The old distance is greater than 0.
    BOOL HatAltAbstand() const;
    // Puts the inner wall made from the wall this sub-side stood against into the record.
    void SetAltInnenWand(CInnenWand* pInnenWand);
    // Appends the old sub-sides, each followed by its own; the record goes unless it names the wall
    // the side stood against. A side without record has no sub-sides.
    virtual void UebernimmAlteTeilwaende(CRefObjectArray<CWand>& seiten);

    // ----- The side's roof plane: a plain wall has none; the roof-plane definition answers these
    // The house side copied for another ground plan: a plain wall here; a roof-plane side copies
    // its definition with it.
    virtual CRefPointer<CWand> KopieAlsHausseite(CHausGrund* pHausGrund) const;
    // The dormers on the side's roof plane, each as the ground plan of its own that it is; n from
    // 1, null outside.
    virtual int GetGaupenAnzahl() const { return 0; }
    virtual CHausGrund* GetGaupenGrundriss(int n) const
    {
        (void)n;
        return nullptr;
    }
    // Deletes every dormer on the side's roof plane.
    virtual void LoescheGaupen() {}

    // ----- Reference line, heights and recomputation
    // The reference line, taken from the ground plan's outline points while its cache is invalid.
    virtual CPunkt GetStartPunkt();
    virtual CPunkt GetEndPunkt();
    // Throw the null-pointer text without wall heights.
    virtual double GetHoehe() const;
    virtual void SetHoehe(double dHoehe);
    virtual double GetUntereHoehe() const;
    virtual double GetDeckenstaerke() const;
    virtual double GetDachWandangleich() const;
    // With TRUE the side becomes dirty, modified and is reported changed, and so does its ground plan.
    virtual void SetBerechnen(BOOL bBerechnen);
    virtual BOOL IsBerechnen() const { return m_bBerechnen; }
    // Whether the wall's connection switch asks for posts milled into the sill; the timber-frame
    // walls fill it in.
    virtual BOOL IstPfostenAnschlussGeschaltet() const { return FALSE; }
    // 0 for a house side; inner walls answer their depth.
    virtual int GetKettenNummer() const { return 0; }
    CHausGrund* GetHausGrund() const override;
    void SetHausGrund(CHausGrund* pHausGrund);
    // The ground plan the side counts in; a roof plane that follows another answers that one's.
    virtual CHausGrund* GetBezugsHausGrund() const { return GetHausGrund(); }
    // The faces of every layer, and those of the attached inner walls, are removed.
    virtual void EntferneSchichtFlaechen();
    // Switches the layer set's numbering so that the outermost layer is layer 0, or back.
    virtual void AusrichtenSchichten(BOOL bModus);
    // Made on first use.
    virtual CSchichten* GetSchichten();
    CSchichten* GetVorhandeneSchichten() const;
    // The side's direction in the plan, from its corner points when they are valid, else from the
    // ground plan's start angle and the corner angles up to this side; 0 without a ground plan.
    virtual double GetAbsolutenWinkel();
    // The previous and the next side of the ground plan; with bZyklisch around the ends unless the
    // ground plan is invalid. Null without ground plan.
    virtual CWand* GetAnschlussWand(BOOL bZyklisch);
    virtual CWand* GetNachfolger(BOOL bZyklisch);
    // Whether layer 0 is solid; TRUE without a layer 0.
    virtual BOOL IsMassiv();
    // The ground plan lies in the roof-ground storey and is no dormer.
    virtual BOOL IsImDachgrund() const;
    // Drops the cached line and corners and those of the following sides and the inner walls,
    // each wall once (see AenderungsRunde.h).
    virtual void MakeDirty();
    // An inner wall was hung on this one: what rests on this wall's corners goes stale.
    virtual void InnenWandAngehaengt() { MakeDirty(); }
    virtual void SetABCDOk() { m_bABCD_Ok = TRUE; }
    virtual CPunkt GetRichtung();
    // The direction turned left by a right angle; its plan angle.
    CPunkt GetNormale();
    double GetRichtungsWinkel() override;
    // The ground plan's outline edge of the side; null without ground plan.
    CRefPointer<CObjKante> GetKante();
    // New edges, which the caller owns: C to D into the outer array, A to B into the inner one.
    void GetKanten(CPtrArray& aussen, CPtrArray& innen);
    // The house sides and inner walls of every storey whose plan outline touches this side's
    // within 0.1, in the project's order.
    CRefObjectArray<CWand> GetAnliegendeWaende();

    // ----- Corners of the layer faces
    // The layer of each wall that a corner is taken on: the outer one on the corner's face (the
    // first layer for face 0, the last for face 1), the load-bearing layer 0, or a given number.
    struct SchichtWahl
    {
        enum Art { kRand, kTragend, kNummer };
        Art art = kRand;
        int nNummer = 0;
        int Fuer(CWand& wand, int nFlaeche) const;
    };
    // The signed offset of face nFlaeche (0 inner, 1 outer) of layer n from the reference line,
    // positive to the right; 0 without a layer set.
    double GetFlaechenVersatz(int n, int nFlaeche) const;
    // The reference line moved by that face's offset.
    CWandLinie GetFlaechenLinie(int n, int nFlaeche);
    // Corner 1 to 4 (A, B, C, D) of the chosen layers: A and C where the faces meet those of the
    // previous side, B and D where they meet the next side's; (0,0,0) for any other number.
    virtual CPunkt GetEcke(int nEcke, const SchichtWahl& wahl);
    CPunkt GetA() { return GetEcke(1, {}); }
    CPunkt GetB() { return GetEcke(2, {}); }
    CPunkt GetC() { return GetEcke(3, {}); }
    CPunkt GetD() { return GetEcke(4, {}); }
    CPunkt GetBezugsA() { return GetEcke(1, {SchichtWahl::kTragend}); }
    CPunkt GetBezugsB() { return GetEcke(2, {SchichtWahl::kTragend}); }
    CPunkt GetBezugsC() { return GetEcke(3, {SchichtWahl::kTragend}); }
    CPunkt GetBezugsD() { return GetEcke(4, {SchichtWahl::kTragend}); }
    // The corner where face nFlaeche1 of layer n1 of wall 1 meets face nFlaeche2 of layer n2 of
    // wall 2. Without a crossing (either wall missing, or the two run parallel) it is the end of
    // wall 1's face line with nWahl 1, else the start of wall 2's; (0,0,0) without either wall.
    static CPunkt BerechneEckpunkt(int n1, int nFlaeche1, CWand* pWand1, int n2, int nFlaeche2, CWand* pWand2,
                                   int nWahl);

    // The walls of multi-layer projects before version 18 were placed from their parent's
    // load-bearing layer: the side hands its corners A to D and those of its load-bearing layer
    // to each inner wall, which measures from the finished faces from then on.
    virtual void UebertrageBezug();

    // Computes A to D afresh into the corner cache, without marking it valid, and answers them.
    void BerechneABCD(CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d);
    // The four corners of layer n.
    void GetSchichtABCD(int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d);
    // Corner 1 to 4 (A to D) from the cache; while it is invalid, the ground plan computes them on
    // the last layer (C, D) and the first (A, B). (0,0,0) for any other number.
    CPunkt GetEckpunkt(int nEcke);

    // ----- Carrier planes
    // The side's wall carrier planes, a rectangle along its outer face up to its height with layer
    // 0's additions and one a load-bearing layer further in, cut by the roofs, replace its earlier
    // ones in the carrier body. A side without height or without wall heights keeps none. Always 1.
    virtual int CreateTraegerFlaechen(CRefObjectArray<CDachKoerper>& dach, CTraegerMultiPlane& koerper);

    // ----- Splitting
    // Splits the side where the point measured by the distance from corner nEcke of layer 0 (1 A,
    // 2 B, 0 and 3 C, 4 D; along C to D, backwards from B and D) falls square onto the line C to
    // D: a new side in front of it takes the part up to there. Nothing without a ground plan or
    // for a layer 0 without length.
    virtual void Teilen(double dAbstand, int nEcke);
    // Moves the side's end point; the ground plan lays out its sides anew.
    void SetEndpunkt(const CPunkt& punkt);

    // ----- Identity
    // The running position among the walls of the storey of the reference ground plan.
    int GetNummer() const override;
    // Language text 13101 and the number; "W" and the number.
    void GetBezeichnung(CString& text) const override;
    void GetKurzBezeichnung(CString& text) const override;
    virtual CGeschoss* GetGeschoss() const;
    void GetSchichtEcken(int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d) override;

    // ----- Input values
    // The thickness of the whole layer build-up; 0 without one.
    double GetWandstaerke() const;
    // Sets layer 0's thickness and the entered thickness (unset for 0).
    void SetWandstaerke(double dStaerke);
    double GetWinkel() const { return m_Winkel; }
    // Keeps the angle's state and degree value.
    void SetWinkel(double dWinkel);
    double GetLaenge() const { return m_Laenge; }
    // A positive length is entered; the line cache is dropped.
    void SetLaenge(double dLaenge);
    // The line as the wall sheet places it.
    void SetLinie(const CPunkt& anfang, const CPunkt& ende, double dAbstand);
    int GetErsteSchichtNr();
    int GetLetzteSchichtNr();
    double GetTragschichtDicke();
    // Copies the layer set into the side's own and points it at the side.
    void SetSchichten(const CSchichten& schichten);

    // ----- Position in the ground plan and the storey
    CWand* GetErsteHausseite() const;
    CWand* GetLetzteHausseite() const;
    // The index in the reference ground plan: directly for a dormer, else through the storey's
    // search; 0 when it is not found.
    int GetSeitenIndex() const;
    BOOL IsInnenWand() const;

    // ----- Inner walls
    void AddInnenWand(CInnenWand* pInnenWand);
    void RemoveInnenWand(CInnenWand* pInnenWand);
    // Every attached inner wall, each followed by those attached to it.
    void SammleInnenWaende(CRefObjectArray<CWand>& waende) const;
    const CRefObjectArray<CInnenWand>& GetInnenWaende() const { return m_InnenWaende; }

    // ----- Bearing direction
    // An explicit choice, or whether the side runs along the storey's bearing direction.
    BOOL LiegtInTragrichtung();
    // Stores the opposite of the current answer explicitly.
    void TauscheTragrichtung();

    // ----- Caches
    // The corner cache is valid and every layer's outline with it.
    BOOL IsABCDOk();

    // ----- Owned parts
    CWandhoehe* GetWandhoehe() const;
    CSchwellenMakro* GetSchwellenMakro() const;
    CWandEnde* GetWandEndeAnfang();
    CWandEnde* GetWandEndeEnde();
    // The division that places the wall's posts or studs, or null.
    CPfostenTeilung* GetPfostenTeilung() const;
    // The wall takes the stud division (a CPfostenTeilung), binds it to its wall carrier plane when
    // it has one and lays its axis along itself; null lets the old one go.
    void SetPfostenTeilung(CTeilungsBasis* pTeilung);
    // The carrier planes of old projects, which are never stored again.
    CRefObjectArray<CTraegerFlaeche>& GetAltTraegerFlaechen() { return m_AltTraegerFlaechen; }

    // Choice of bearing direction: unset automatic, 1 along it, -1 across.
    Int m_Tragrichtung;
    // Value 1: m_Anfang and m_Ende are valid.
    Int m_LinieOk;
    CPunkt m_Anfang;
    CPunkt m_Ende;
    double m_dLinienAbstand = 0.0;
    Double m_Wandstaerke;
    Double m_Laenge;
    // The angle between the previous side and this one; π continues straight on.
    Winkel m_Winkel;
    // The serial number of the side.
    int m_nNummer = 0;
    // Value 1 on the new side of a split.
    Int m_TeilFlag;
    // The side carries bottom plates, head plates; the sill macro changed.
    bool m_bSchwelle = true;
    bool m_bRaehm = true;
    bool m_bMakroGeaendert = false;

protected:
    // The cached corners A to D and whether they are valid.
    CPunkt m_A;
    CPunkt m_B;
    CPunkt m_C;
    CPunkt m_D;
    BOOL m_bABCD_Ok = FALSE;
    // The round of changes that last dropped the caches; not stored.
    std::uint64_t m_nAenderungsRunde = 0;

    // The line cache becomes invalid (value 0, state set).
    void SetLinieUngueltig();
    // Whether a file of versions 0 to 4 holds the side part in the derived class's own form, which
    // the derived class then reads from the version word on: a roof-plane definition's does.
    virtual BOOL LiestAltenSeitenteilSelbst() const { return FALSE; }
    // Registers the new side with the building computation.
    void MeldeErzeugt();
    // The point measured by the distance from corner nEcke of layer 0 (1 A, 2 B, 0 and 3 C, 4 D;
    // along C to D, backwards from B and D; the start C for other numbers), dropped square onto
    // the line C to D, and its signed distance from C; false when layer 0 has no length.
    bool BerechneTeilpunkt(double dAbstand, int nEcke, CPunkt& teilpunkt, double& dLaengs);

private:
    // Where the side's carrier planes stand; false when the side has no height or no wall heights.
    bool BerechneTraegerBasis(CWandTraegerBasis& basis);
    void WriteVersion22(CArchive& ar);
    void ReadVersion22(CArchive& ar);
    // The steps of LiesAlteVersion for versions 6 to 21 and 0 to 4.
    void LiesVersion6Bis21(CArchive& ar, WORD wVersion);
    BOOL LiesVersion0Bis4(CArchive& ar, WORD wVersion);
    // The carrier planes of versions 7 and 8 become faces of layer 0.
    void WandeleAlteTraegerFlaechen();
    // The wall heights of files that set them from the side; missing ones raise the null-pointer text.
    CWandhoehe& GetAlteWandhoehe() const;
    // Steps of the copy constructor.
    void Copy(const CWand& quelle, CHausGrund* pHausGrund, BOOL bAuchInnenwaende);

    CPtr<CHausGrund> m_pHausGrund;
    CRefObjectArray<CInnenWand> m_InnenWaende;
    CRefPointer<CSchichten> m_pSchichten;
    // The layer faces' count (CSchicht::FlaechenStand) at which this wall and its inner walls last
    // let go of their faces.
    std::uint64_t m_nFlaechenFreiBeiStand = 0;
    CRefObjectArray<CTraegerFlaeche> m_AltTraegerFlaechen;
    BOOL m_bBerechnen = FALSE;
    CRefObjectArray<CBlechMultiPlane> m_BlechKoerper;
    CRefPointer<CWandhoehe> m_pWandhoehe;
    CPtr<CTeilungsBasis> m_pTeilung;
    CRefPointer<CWandEnde> m_pWandEndeAnfang;
    CRefPointer<CWandEnde> m_pWandEndeEnde;
    CRefObjectArray<CGiebelTeilung> m_GiebelTeilungen;
    CRefPointer<CSchwellenMakro> m_pSchwellenMakro;
    std::unique_ptr<CAltWandDaten> m_pAltDaten;
};
DECLARE_RUNTIME_CLASS_OF(CWand)
