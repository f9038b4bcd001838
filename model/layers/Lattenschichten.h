// The layer records of laths and covering as the roof's tile layout reads them: the lath layer
// Datensatz_Lattenschicht, its supporting laths Datensatz_Traglattung (wedge boards and the dormer
// allowance) and the roof covering Datensatz_Eindeckung (tile widths, verge and half tiles, the
// ridge tile length). Each stores its own version after its base's part, the fields a newer
// version added first. The material database fills them from its rows.
#pragma once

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

// Writes the lath and covering values (not the layers' names, materials and thicknesses) into
// every supporting-lath and covering layer of the build-up; whether it held one.
BOOL SchreibeLattenDaten(CSchichten& aufbau, const Datensatz_Traglattung& latten,
                         const Datensatz_Eindeckung& eindeckung);
