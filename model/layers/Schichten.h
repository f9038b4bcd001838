// The layer build-up of a wall as far as the ground plan needs it: CSchichten, the layers of one
// wall numbered through 0 (the load-bearing layer 0, the inner layers negative, the outer ones
// positive), each layer CSchicht with its material record Datensatz_Schicht, which holds its
// thickness; and their stored forms. The layer subsystem fills in the faces, outlines, divisions,
// the layer kinds and the material database.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"
#include "values/Double.h"
#include "values/Int.h"
#include "values/String.h"

#include <array>
#include <cstdint>
#include <vector>

class CAbbildung;
class CKennungsObject;
class CSchichten;
class CSchichtTraegerFlaeche;
class CTeilungsBasis;
class CTraegerMultiPlane;
class CBesitzerWand;

// A sheathing plate of a plate layer: its first and second size and its thickness, in metres.
struct CPlatte
{
    double m_Groesse1 = 0.0;
    double m_Groesse2 = 0.0;
    double m_Staerke = 0.0;
};

// The material record of one layer; stored as version 2 and read from versions 1 and 2.
class Datensatz_Schicht : public CRefObject
{
    DECLARE_SERIAL(Datensatz_Schicht)
public:
    // Both colours 17, set; everything else unset.
    Datensatz_Schicht();
    Datensatz_Schicht(const Datensatz_Schicht& quelle) = default;
    Datensatz_Schicht& operator=(const Datensatz_Schicht& quelle) = default;

    void Serialize(CArchive& ar) override;

    Int m_Schichttyp;
    Int ID_Wand;
    Int NR;
    Int ID_Schicht;
    Int ID_TYP;
    String BEZ;
    Double Staerke;
    String m_Name;
    int Muster = 0;
    Int m_Farbe;
    int ArchMuster = 0;
    Int m_ArchFarbe;
    String Eigenschaft21;
    Int Daemmung;
    Int ID_KAT1;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Schicht)

// One layer; stored as version 8 and read from versions 7 and 8. Layers of older files and of
// the other layer kinds come with the layer subsystem.
class CSchicht : public CRefObject
{
    DECLARE_SERIAL(CSchicht)
public:
    CSchicht();
    // A layer of that thickness (state set).
    explicit CSchicht(double dStaerke);
    // For a read, without the record, which the stored form brings (a stored null gets the default).
    explicit CSchicht(CForReading);
    ~CSchicht() override;
    CSchicht(const CSchicht&) = delete;
    CSchicht& operator=(const CSchicht&) = delete;

    void Serialize(CArchive& ar) override;

    // A new layer of this kind with this layer's values and record contents.
    virtual CSchicht* KopiereSchicht() const;
    // The layer kinds the ground plan asks about.
    virtual BOOL IsMassivschicht() const { return FALSE; }
    virtual BOOL IsBlockbohlenschicht() const { return FALSE; }
    // The layer kinds and areas the material lists ask about; the layer subsystem's plate,
    // insulation and boarding layers answer them, a plain layer is none of them and has no area.
    virtual BOOL IsPlattenschicht() const { return FALSE; }
    virtual BOOL IsDaemmschicht() const { return FALSE; }
    virtual BOOL IsSchalungsschicht() const { return FALSE; }
    // The roof kinds: any layer of a roof build-up, its battens, its coupled purlins and its
    // covering.
    virtual BOOL IsDachschicht() const { return FALSE; }
    virtual BOOL IsTraglattungschicht() const { return FALSE; }
    virtual BOOL IsKoppelpfetteschicht() const { return FALSE; }
    virtual BOOL IsEindeckungschicht() const { return FALSE; }
    // The division that lays the layer's members: of the lath and boarding layers; none here.
    virtual CTeilungsBasis* GetTeilung() const { return nullptr; }
    // The sum of the areas of the layer's faces.
    virtual double GetFlaeche() const { return 0.0; }
    // Of an insulation layer its area less the members that cross it; 0 for other layers.
    virtual double GetDaemmFlaeche() const { return 0.0; }
    // Appends the sheathing plates that the timber-frame wall laid on the layer.
    virtual void SammlePlatten(std::vector<CPlatte>& platten) const { (void)platten; }
    // Applies an affine map to the layer's bodies; other maps change nothing.
    virtual void Transformiere(const CAbbildung& abbildung);
    // The layer lets go of its bodies and their faces.
    void RemoveFlaechen();
    // A count raised wherever a layer may come to hold faces (its read) or a wall may gain inner
    // walls that hold some: a wall whose chain let go of its faces at one count has nothing more to
    // let go while the count stands.
    static std::uint64_t FlaechenStand();
    static void FlaechenKoennenKommen();

    // The thickness in the record; throws the null-pointer text without a record.
    Double& GetStaerke();
    // The layer's name in its record; empty without one.
    CString GetName() const;
    // The thicknesses of the layers before it in its set: 0 for the first layer or one in no set.
    double GetAbstand() const;
    // The layer's index in its set; 0 in none.
    int GetIndex() const;
    // The wall that owns the layer's set; null for a layer in no set or a set of no wall.
    CBesitzerWand* GetWand() const;

    // The layer carrier planes of kind 14, 15 or 16 the storey made for the layer, replacing those
    // of an earlier computation; none for another kind.
    static constexpr int kErsteTraegerArt = 14;
    static constexpr int kLetzteTraegerArt = 16;
    void SetSchichtTraeger(int nArt, const CRefObjectArray<CSchichtTraegerFlaeche>& flaechen);
    void AddSchichtTraeger(int nArt, CSchichtTraegerFlaeche* pFlaeche);
    const CRefObjectArray<CSchichtTraegerFlaeche>& GetSchichtTraeger(int nArt) const;

    CRefPointer<Datensatz_Schicht> m_pDatensatz;
    Double m_Wert1;
    Double m_Wert2;
    Double m_Wert3;
    Double m_Wert4;
    // The bodies that hold the carrier faces of the layer's inner, outer and head side.
    CRefPointer<CTraegerMultiPlane> m_pInnenFlaeche;
    CRefPointer<CTraegerMultiPlane> m_pAussenFlaeche;
    CRefPointer<CTraegerMultiPlane> m_pKopfFlaeche;
    // The identities under which the faces are filed in their bodies.
    CRefPointer<CKennungsObject> m_pAussenKennung;
    CRefPointer<CKennungsObject> m_pInnenKennung;
    CRefPointer<CKennungsObject> m_pKopfKennung;
    // The set that holds the layer; it sets the pointer when it takes the layer in.
    CSchichten* m_pSchichten = nullptr;
    // The layer's computed outline: the start and end of its face 0 (A, B) and of its face 1 (C, D),
    // and whether it is valid.
    CPunkt m_A;
    CPunkt m_B;
    CPunkt m_C;
    CPunkt m_D;
    BOOL m_bKonturGueltig = FALSE;
    // Set by the layer filter of a wall: 1 hidden, 0 shown.
    Int m_Filter{0};

    // The values a copy of the layer carries, its record's contents aside.
    void KopiereWerteNach(CSchicht& kopie) const;

private:
    // The list of a kind's planes; null for another kind.
    CRefObjectArray<CSchichtTraegerFlaeche>* SchichtTraegerListe(int nArt);

    std::array<CRefObjectArray<CSchichtTraegerFlaeche>, kLetzteTraegerArt - kErsteTraegerArt + 1>
        m_SchichtTraeger;
};
DECLARE_RUNTIME_CLASS_OF(CSchicht)

// The layers of one wall, numbered from the first number m_nBase; stored as version 6, read from
// version 6.
class CSchichten : public CRefObjectArray<CSchicht>
{
    DECLARE_SERIAL(CSchichten)
public:
    CSchichten();
    explicit CSchichten(CBesitzerWand* pWand);
    CSchichten(const CSchichten& quelle, CBesitzerWand* pWand);
    ~CSchichten() override;
    CSchichten& operator=(const CSchichten& quelle);

    void Serialize(CArchive& ar) override;

    // The kind of set: a wall's, a roof build-up (model/layers/Dachschichten.h) or one of its
    // build-up sets.
    static constexpr int kArtWand = 0;
    static constexpr int kArtDachaufbau = 3;
    static constexpr int kArtDach = 4;
    virtual int GetArt() const { return kArtWand; }
    // Appends the layer after the last one (as layer 0 of an empty set).
    void AddSchicht(CSchicht* pSchicht) { Uebernimm(GetSize() > 0 ? GetLetzteNr() + 1 : m_nBase, pSchicht); }
    // Takes the other set's layers (the objects themselves), name and numbering over; the other is
    // left empty.
    void UebernimmSchichten(CSchichten& quelle);

    int GetErsteNr() const { return m_nBase; }
    int GetLetzteNr() const { return GetUpperBound(); }
    BOOL HatSchicht(int n) const { return GetSize() > 0 && n >= GetErsteNr() && n <= GetLetzteNr(); }
    // The number of the load-bearing layer, the one the layers inside and outside it count from.
    int GetTragschichtIndex() const { return 0; }
    // Layer n; layers of thickness 0 are added at either end until n is in range.
    CSchicht* GetSchicht(int n);
    // A copy of layer n's thickness; 0 (set) outside the range, where no layer is made.
    Double GetStaerke(int n) const;
    void SetStaerke(int n, double dStaerke);
    // The distance of layer n's outer or inner face from the wall's reference line: with the
    // reference side 0 the outer face of layer 0 lies at 0, with side 1 its inner face.
    virtual double GetFlaechenLage(int n, bool bAussen) const;
    // Outer face of the last layer minus inner face of the first.
    double GetGesamtStaerke() const;
    // Layer n takes the carrier plane among its planes of the kind (14 on its outer side, 15 on its
    // inner side, 16 across its ends), the plane of that kind filed under the owner.
    void AddSchichtFlaeche(int n, CSchichtTraegerFlaeche* pFlaeche, CKennungsObject* pBesitzer, int nArt);
    // The plan outline of layer n: the start and end of its face 0 (p1, p2) and of its face 1
    // (p3, p4), as the wall's ground plan computes them; all four stay as they are without a wall
    // or ground plan. Until the layer subsystem trims them at corners and openings they are the
    // layer's corners with the neighbouring sides.
    void BerechneSchichtKontur(int n, CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const;
    // The outline over all layers: face 0 of the first layer, face 1 of the last.
    void BerechneGesamtKontur(CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const;

    // Empties the set: no layers, first number 0, no name, no numbering shift.
    void RemoveAndDeleteAll();
    // Loads the wall type of that name from the material database; without it nothing changes.
    void SetWandtyp(const CString& name);
    // Switches the numbering so that the outermost layer is layer 0, or back.
    void SetLetzteNull(bool bAn);
    void Transformiere(const CAbbildung& abbildung);
    // Every layer lets go of its faces.
    void RemoveFlaechen();
    // Every layer forgets its computed outline.
    void GeometrieZuruecksetzen();
    // Every layer's outline is valid.
    BOOL IsKonturGueltig() const;

    CBesitzerWand* GetWand() const;
    void SetWand(CBesitzerWand* pWand);

    // Whether the numbering is shifted so that the outermost layer is layer 0.
    bool IstGespiegelt() const { return !m_GespeicherteErste.IsUnset(); }
    // While the numbering is shifted: the negated first number before the shift, set.
    Int m_GespeicherteErste;
    // 0: the outer face of layer 0 is the wall's reference line; 1: its inner face.
    LONG m_nBezugsseite = 0;
    String m_Name;

private:
    // Takes the layer in and points it at this set.
    void Uebernimm(int nIndex, CSchicht* pSchicht);

    CPtr<CBesitzerWand> m_pWand;
};
DECLARE_RUNTIME_CLASS_OF(CSchichten)
