// What the roof-plane optimisation sheet remembers of its steps: the saved profile data of the
// roof-plane definitions it changed (COptUndoBuffer), the session of reset and undo buffers that
// makes every step undoable and every change revocable when the sheet is left (COptSitzung), and
// the reference the coordinates are shown in (COptBezug).
#pragma once

#include "geometry/AffineAbbildung.h"
#include "model/roof/ProfilDaten.h"

#include <memory>
#include <vector>

// A roof-plane definition as the optimisation changes it. The construction roof-plane definition
// fills it in.
class IOptDefinition
{
public:
    virtual ~IOptDefinition() = default;
    virtual CProfilDaten GetProfilDaten() const = 0;
    virtual void SetProfilDaten(const CProfilDaten& daten) = 0;
    // The data with which the plane passes through the target point, adjusting the wall plate
    // height (0), the overhang (1) or the eaves height (2); false when none fit.
    virtual bool BerechneProfilDaten(const CPunkt& ziel, int nArt, CProfilDaten& neu) const = 0;
    // False once the roof-plane definition behind it was deleted.
    virtual bool IstVorhanden() const { return true; }
};

class COptUndoBuffer
{
public:
    COptUndoBuffer() = default;
    COptUndoBuffer(const COptUndoBuffer&) = delete;
    COptUndoBuffer& operator=(const COptUndoBuffer&) = delete;
    // Discards the entries; nothing is restored.
    virtual ~COptUndoBuffer() = default;

    // With bWiederherstellen every saved state goes back into its definition first; definitions
    // deleted meanwhile are passed over. Whether there were entries.
    int Leeren(bool bWiederherstellen);
    // Saves the definition's state unless it has an entry; whether a new entry was made.
    bool Sichere(IOptDefinition* pDefinition);
    // The definition's new data for the target; when there are some, the definition is saved (only
    // the first time) and takes them. 1 only when a new entry was made.
    int Optimiere(IOptDefinition* pDefinition, const CPunkt& ziel, int nArt);
    // Forgets the definition's entry without touching the definition; 1 when there was one.
    int Entferne(IOptDefinition* pDefinition);
    bool IsLeer() const { return m_Eintraege.empty(); }

private:
    struct SEintrag
    {
        IOptDefinition* pDefinition;
        CProfilDaten daten;
    };
    std::vector<SEintrag> m_Eintraege;
};

// What the session needs of its sheet.
class IOptUmgebung
{
public:
    virtual ~IOptUmgebung() = default;
    // What a recomputation left: roof items on the sheet, none, or a roof that failed, the user
    // told already.
    enum class EErgebnis
    {
        kItems,
        kKeineItems,
        kDachGescheitert
    };
    // Computes the roofs of the storey again and, unless one failed, brings the roof object up to
    // date.
    virtual EErgebnis Neuberechnen() = 0;
    // Warning 9015: the optimisation is not possible, the computation is reset.
    virtual void WarnungNichtMoeglich() = 0;
    // Question 9016 "Apply new data?": true for Yes.
    virtual bool FrageUebernehmen() = 0;
};

class COptSitzung
{
public:
    explicit COptSitzung(IOptUmgebung& umgebung) : m_Umgebung(umgebung) {}

    // One change of a step (a definition, its target and adjustment), or its end (null).
    int AenderungMelden(IOptDefinition* pDefinition, const CPunkt& ziel, int nArt);
    // Undoes the steps since the first one, the last undo or the last reset.
    int Rueckgaengig();
    // Back to the data at opening.
    int AllesZuruecksetzen();
    // Leaving the sheet: the changes stay when the user answers Yes, else every definition gets
    // back its data at opening.
    void Verlassen();

    bool IsRueckgaengigMoeglich() const { return !m_Undo.IsLeer(); }
    bool IsZuruecksetzenMoeglich() const { return !m_Reset.IsLeer(); }

private:
    // Recomputes; with a buffer whose changes leave no roof, they are taken back (with the warning
    // unless a failed roof was told already). 0 then, or when a roof failed, else 1.
    int Neuberechnen(COptUndoBuffer* pBuffer);

    IOptUmgebung& m_Umgebung;
    COptUndoBuffer m_Reset;
    COptUndoBuffer m_Undo;
    // The reset buffer holds changes (the sheet's state bit 1).
    bool m_bGeaendert = false;
};

// The reference of the shown coordinates: turned by an angle about the vertical axis and moved to
// a point; none keeps the storey's own coordinates.
class COptBezug
{
public:
    // Answers 1 when the reference changed (the sheet then turns its view and redraws), 0 when it
    // is the one it had.
    int Setzen(const CPunkt* pPunkt, double dWinkel);
    bool IsGesetzt() const { return m_pAbbildung != nullptr; }
    double GetWinkel() const { return m_pAbbildung ? m_dWinkel : 0.0; }
    // World points in reference coordinates and back.
    CPunkt InBezug(const CPunkt& p) const;
    CPunkt AusBezug(const CPunkt& p) const;

private:
    std::unique_ptr<CAffineAbbildung> m_pAbbildung;
    double m_dWinkel = 0.0;
};
