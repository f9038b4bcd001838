// The layer records of laths and covering as the roof's tile layout reads them: the lath layer
// Datensatz_Lattenschicht, its supporting laths Datensatz_Traglattung (wedge boards and the dormer
// allowance) and the roof covering Datensatz_Eindeckung (tile widths, verge and half tiles, the
// ridge tile length), the counter-battens Datensatz_Konterlattung, the coupled purlins
// Datensatz_Koppelpfette and the boarding Datensatz_Schalungsschicht. Each stores its own version
// after its base's part, the fields a newer version added first. The material database fills them
// from its rows. Beside them the layer kinds of a roof build-up that hold them: the batten layer
// CTraglattungschicht, the counter-batten layer CKonterlattungschicht, the coupled-purlin layer
// CKoppelpfetteschicht, the covering layer CEindeckungschicht and the boarding layer
// CSchalungsschicht.
#pragma once

#include "core/RefPointer.h"
#include "model/carriers/TeilungsBasis.h"
#include "model/layers/Schichten.h"

class Datensatz_Lattenschicht : public Datensatz_Schicht
{
    DECLARE_SERIAL(Datensatz_Lattenschicht)
public:
    Datensatz_Lattenschicht() = default;

    // Version 2; version 1 lacks the remaining field, both overhangs and the minimum spacing.
    void Serialize(CArchive& ar) override;
    // Every value of the record, the base's included.
    Datensatz_Lattenschicht& KopiereWerte(const Datensatz_Lattenschicht& quelle);
    // The lath values alone, the layer's name, material and thickness left as they are.
    Datensatz_Lattenschicht& KopiereLattenWerte(const Datensatz_Lattenschicht& quelle);
    // None of the lath values is set.
    BOOL IstLeer() const;

    Double Breite;
    Int Teilungsart;
    Int Restfeld;
    Int Ausrichtung;
    Double Ueberstand_Unten;
    Double Ueberstand_Oben;
    Double Teilungsabstand;
    Double TeilungsAbstand_min;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Lattenschicht)

class Datensatz_Traglattung : public Datensatz_Lattenschicht
{
    DECLARE_SERIAL(Datensatz_Traglattung)
public:
    Datensatz_Traglattung() = default;

    // Version 1.
    void Serialize(CArchive& ar) override;
    Datensatz_Traglattung& KopiereWerte(const Datensatz_Traglattung& quelle);
    Datensatz_Traglattung& KopiereLattenWerte(const Datensatz_Traglattung& quelle);
    // None of the lath values nor of its own is set.
    BOOL IstLeer() const;

    Double AnpassungsmassGaupen;
    Double Keilbohlenbreite;
    Double Keilbohlenstaerke_oben;
    Double Keilbohlenstaerke_unten;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Traglattung)

// The counter-battens' record: the lath values ("Breite") and the layer's thickness.
class Datensatz_Konterlattung : public Datensatz_Lattenschicht
{
    DECLARE_SERIAL(Datensatz_Konterlattung)
public:
    Datensatz_Konterlattung() = default;

    // Version 1, with nothing of its own.
    void Serialize(CArchive& ar) override;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Konterlattung)

// The coupled purlins' record: the layer's thickness (the purlins' thickness when the layer is made)
// and three values the material database fills and this program keeps as they are: the length of
// material property 3, the overlap and the laying method.
class Datensatz_Koppelpfette : public Datensatz_Schicht
{
    DECLARE_SERIAL(Datensatz_Koppelpfette)
public:
    Datensatz_Koppelpfette() = default;

    // Version 1: Eigenschaft3, VerlegeArt, Ueberdeckung.
    void Serialize(CArchive& ar) override;

    Double Eigenschaft3;
    Double Ueberdeckung;
    Int VerlegeArt;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Koppelpfette)

class Datensatz_Eindeckung : public Datensatz_Schicht
{
    DECLARE_SERIAL(Datensatz_Eindeckung)
public:
    Datensatz_Eindeckung() = default;

    // Version 2; version 1 lacks the ridge tile length, which has no database column.
    void Serialize(CArchive& ar) override;
    Datensatz_Eindeckung& KopiereWerte(const Datensatz_Eindeckung& quelle);
    // The covering values alone.
    Datensatz_Eindeckung& KopiereDeckungsWerte(const Datensatz_Eindeckung& quelle);
    // None of its own values is set.
    BOOL IstLeer() const;

    Double Breite;
    Double Eigenschaft2;
    Double TeilungsAbstand_min;
    Double TeilungsAbstand;
    Double PfanneBreiteLinks;
    Double PfanneBreiteRechts;
    Double PfanneBreiteHalbe;
    // The length one ridge or hip tile covers.
    Double FirstziegelLaenge;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Eindeckung)

// A roof layer of laths or coupled purlins and the division of its members, made by the building computation
// on the layer's first build and linked again on every later one. The project store keeps the division (it
// refers back to the layer's planes and so to the roof it lies on); the layer's link dies with it. Stored as
// version 1 after the layer: the division, which must be a division.
class CLattungschicht : public CSchicht
{
    DECLARE_DYNAMIC(CLattungschicht)
public:
    void Serialize(CArchive& ar) override;
    BOOL IsDachschicht() const override { return TRUE; }
    CTeilungsBasis* GetTeilung() const override { return m_pTeilung; }
    void SetTeilung(CTeilungsBasis* pTeilung) { m_pTeilung = pTeilung; }

protected:
    explicit CLattungschicht(CForReading tag) : CSchicht(tag) {}

private:
    CPtr<CTeilungsBasis> m_pTeilung;
};
DECLARE_RUNTIME_CLASS_OF(CLattungschicht)

// The batten layer of a roof build-up, whose record is a Datensatz_Traglattung; its division lays
// the battens on the tile courses.
class CTraglattungschicht : public CLattungschicht
{
    DECLARE_SERIAL(CTraglattungschicht)
public:
    // With an empty batten record.
    CTraglattungschicht();
    explicit CTraglattungschicht(CForReading);

    // A copy has no division.
    CSchicht* KopiereSchicht() const override;
    BOOL IsTraglattungschicht() const override { return TRUE; }
    // Null when the record is of another kind.
    Datensatz_Traglattung* GetTraglattungDatensatz() const;
};
DECLARE_RUNTIME_CLASS_OF(CTraglattungschicht)

// The counter-batten layer, whose record is a Datensatz_Konterlattung; its division lays one
// counter-batten over each rafter.
class CKonterlattungschicht : public CLattungschicht
{
    DECLARE_SERIAL(CKonterlattungschicht)
public:
    // With an empty counter-batten record.
    CKonterlattungschicht();
    explicit CKonterlattungschicht(CForReading);

    // A copy has no division.
    CSchicht* KopiereSchicht() const override;
    // Null when the record is of another kind.
    Datensatz_Konterlattung* GetKonterlattungDatensatz() const;
};
DECLARE_RUNTIME_CLASS_OF(CKonterlattungschicht)

// The coupled-purlin layer, whose record is a Datensatz_Koppelpfette; its division
// (CKoppelpfetteTeilung) lays the purlins across the rafters of the roof plane below.
class CKoppelpfetteschicht : public CLattungschicht
{
    DECLARE_SERIAL(CKoppelpfetteschicht)
public:
    // With an empty coupled-purlin record.
    CKoppelpfetteschicht();
    explicit CKoppelpfetteschicht(CForReading);

    // A copy has no division.
    CSchicht* KopiereSchicht() const override;
    BOOL IsKoppelpfetteschicht() const override { return TRUE; }
    // Null when the record is of another kind.
    Datensatz_Koppelpfette* GetKoppelpfetteDatensatz() const;
};
DECLARE_RUNTIME_CLASS_OF(CKoppelpfetteschicht)

// The covering layer of a roof build-up, whose record is a Datensatz_Eindeckung. Stored as
// version 1 after the layer, with nothing of its own.
class CEindeckungschicht : public CSchicht
{
    DECLARE_SERIAL(CEindeckungschicht)
public:
    // With an empty covering record.
    CEindeckungschicht();
    explicit CEindeckungschicht(CForReading);

    void Serialize(CArchive& ar) override;
    CSchicht* KopiereSchicht() const override;
    BOOL IsDachschicht() const override { return TRUE; }
    BOOL IsEindeckungschicht() const override { return TRUE; }
    // Null when the record is of another kind.
    Datensatz_Eindeckung* GetEindeckungDatensatz() const;
};
DECLARE_RUNTIME_CLASS_OF(CEindeckungschicht)

// The boarding's record: the boards' overlap, width and orientation (1: the boards run up the
// slope, stacked along the vertical; any other value: along the eaves), and their spacing, which is
// always the width less the overlap: it is derived again before a write and after a read, so a
// stored spacing is never taken.
class Datensatz_Schalungsschicht : public Datensatz_Schicht
{
    DECLARE_SERIAL(Datensatz_Schalungsschicht)
public:
    static constexpr int kAusrichtungSenkrecht = 1;

    Datensatz_Schalungsschicht() = default;

    // Version 2: the overlap, then the spacing, the width and the orientation; version 1 lacks the
    // overlap, which stays unset.
    void Serialize(CArchive& ar) override;
    // The spacing := width - overlap, set.
    void LeiteTeilungsabstandAb();

    Double Ueberdeckung;
    Double Teilungsabstand;
    Double Breite;
    Int Ausrichtung;
};
DECLARE_RUNTIME_CLASS_OF(Datensatz_Schalungsschicht)

// The boarding layer of a build-up, whose record is a Datensatz_Schalungsschicht; its division lays
// the boards over the layer's outer face. The project store keeps the division, as the lath
// layers'. Stored as version 2 after the layer: the division; version 1 wrote the record's spacing,
// width and orientation after it, which a read puts into the record.
class CSchalungsschicht : public CSchicht
{
    DECLARE_SERIAL(CSchalungsschicht)
public:
    // With an empty boarding record.
    CSchalungsschicht();
    explicit CSchalungsschicht(CForReading);

    void Serialize(CArchive& ar) override;
    // A copy has no division.
    CSchicht* KopiereSchicht() const override;
    BOOL IsSchalungsschicht() const override { return TRUE; }
    CTeilungsBasis* GetTeilung() const override { return m_pTeilung; }
    void SetTeilung(CTeilungsBasis* pTeilung) { m_pTeilung = pTeilung; }
    // Null when the record is of another kind.
    Datensatz_Schalungsschicht* GetSchalungsDatensatz() const;

private:
    CPtr<CTeilungsBasis> m_pTeilung;
};
DECLARE_RUNTIME_CLASS_OF(CSchalungsschicht)

// Writes the lath and covering values (not the layers' names, materials and thicknesses) into
// every supporting-lath and covering layer of the build-up; whether it held one.
BOOL SchreibeLattenDaten(CSchichten& aufbau, const Datensatz_Traglattung& latten,
                         const Datensatz_Eindeckung& eindeckung);
