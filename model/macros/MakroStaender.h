// CMakroStaender: a stud of a corner macro, at one of the macro's stud positions along a wall: its
// kind (stud, mitred stud or removed), its orientation (longitudinal or cross stud), its place at
// the position line, its side across the wall, its measures and switches. The corner builds a
// corner post for each stud and keeps a reference to the stud in the post's pattern. This is the
// stud's values, tests and stored form; the corner macros that hold, place and edit studs come with
// the wall-corner subsystem.
#pragma once

#include "values/Double.h"
#include "values/Int.h"
#include "values/identity/KennungsObject.h"

class CMakroStaender : public CKennungsObject
{
    DECLARE_SERIAL(CMakroStaender)
public:
    // The codes of Art, Ausrichtung, Platz and Seite.
    enum : LONG
    {
        kKeinStaender = 0,
        kStaender = 16,
        kGehrungsStaender = 32,
        kLaengsStaender = 1,
        kQuerStaender = 2,
        kPlatzZurEcke = 64,
        kPlatzMitte = 128,
        kPlatzZurWand = 256,
        kInnen = 4,
        kAussen = 8
    };

    // The archive's: no stud, longitudinal, in the middle, interior.
    CMakroStaender();
    // The four codes; the measures unset, the switches 0 (GehoertZurGegenwand set, the others
    // unset).
    CMakroStaender(LONG nArt, LONG nAusrichtung, LONG nPlatz, LONG nSeite);
    CMakroStaender(const CMakroStaender& andere);
    CMakroStaender& operator=(const CMakroStaender&) = delete;
    // Every field of the other, typed values with state, flags, value and unit.
    void Kopiere(const CMakroStaender& andere);

    // Version 3 written; versions 1 to 3 read, another refused as a bad schema. The stored
    // NiedrigereWandhoehe carries ten times KuerztSchwelle besides its own flag.
    void Serialize(CArchive& ar) override;

    // The four codes are valid ones; with bOhneArt a removed stud (Art 0) counts too.
    BOOL IsGueltig(BOOL bOhneArt) const;
    BOOL IsVorhanden() const { return m_nArt != kKeinStaender; }
    // A kind with both stud bits counts as mitred (the plain bit is cleared).
    BOOL IsGehrung();
    BOOL IsLaengsstaender() const { return m_nAusrichtung == kLaengsStaender; }
    BOOL IsQuerstaender() const { return m_nAusrichtung == kQuerStaender; }
    BOOL IsInnen() const { return m_nSeite == kInnen; }
    BOOL IsGegenwand() const { return m_nPlatz == kPlatzZurWand; }
    void SetPlatz(LONG nPlatz) { m_nPlatz = nPlatz; }

    LONG GetArt() const { return m_nArt; }
    LONG GetAusrichtung() const { return m_nAusrichtung; }
    LONG GetPlatz() const { return m_nPlatz; }
    LONG GetSeite() const { return m_nSeite; }

    // ---- what a corner post reads of its stud
    // The shift across the wall, which moves the post's contour while it is entered (state 1).
    const Double& GetAbstand() const { return m_Quermass; }
    // What the stud leaves of the wall's layers across the wall at a T-corner: its minimum
    // strength.
    double GetSchichtAbzug() const { return m_Mindeststaerke.m_Value; }
    // Whether the stud keeps its cross-section at an oblique corner.
    const Int& GetQuerschnittBehalten() const { return m_StaerkeBehalten; }

    Double m_Laengsmass;
    Double m_Quermass;
    Double m_Breite;
    Double m_Staerke;
    Double m_Mittenlage;
    Double m_Mindeststaerke;
    Int m_GehoertZurGegenwand;
    Int m_BreiteVonGegenwand;
    Int m_KuerztSchwelle;
    Int m_NiedrigereWandhoehe;
    Int m_StaerkeBehalten;

private:
    // The plate-shortening flag out of the stored NiedrigereWandhoehe.
    void TrenneKuerztSchwelle();

    LONG m_nArt;
    LONG m_nAusrichtung;
    LONG m_nPlatz;
    LONG m_nSeite;
};
DECLARE_RUNTIME_CLASS_OF(CMakroStaender)
