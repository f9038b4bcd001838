// CFensterMakro and CTuerMakro: the macros of windows (wall windows and roof windows, files ".taf")
// and doors (".tat") that the user saves and places again; what they hold beyond the opening's
// macro, their file bodies after the 256-byte header, their previews and captions.
#pragma once

#include "model/openings/AuswechslungsMakro.h"

class CFensterMakro : public CAuswechslungsMakro
{
    DECLARE_SERIAL(CFensterMakro)
public:
    // For the store and the file reader, which fill the two own fields.
    CFensterMakro() = default;
    CFensterMakro(const CFensterMakro& andere) = default;
    CFensterMakro(const Double& breite, const Double& laenge, const Double& hoehe,
                  double dUntererLattenabstand, int nWandFenster, BOOL bInDataBase = FALSE);
    // A wall window of the shape kind.
    explicit CFensterMakro(int nFormArt) : CAuswechslungsMakro(nFormArt) {}

    // After the opening macro's part a version word (2), the lower lath distance as a plain double
    // and the wall flag; version 1 holds the wall flag alone.
    void Serialize(CArchive& ar) override;

    int GetMakroTyp() const override { return kFensterMakro; }
    // The body of version 5: its version word, the shape kind, the wall flag, width, length,
    // height, the lower lath distance, the two shapes and the further values.
    void SaveMakro(CArchive& ar) override;
    // Bodies of versions 1 to 5; those before 3 hold no shapes and become a rectangle of their
    // width and length. Typed values are read in the form of the body's version, and the
    // project's reading form is put back afterwards.
    void LoadMakro(CArchive& ar) override;
    // The caption, in the colour of the program's pen 15.
    BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const override;
    // The outline (a rectangle: its frame, for a wall window with the opening sign) in pen 15,
    // line kind 1.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    BOOL IsFensterMakro() const override { return TRUE; }
    BOOL IsWandFensterMakro() const override { return m_nWandFenster != 0; }
    BOOL IsDachFensterMakro() const override { return m_nWandFenster == 0; }
    double GetUntererLattenabstand() const { return m_dUntererLattenabstand; }
    // The wall flag: 1 a wall-window macro, 0 a roof-window macro.
    int GetWandFenster() const { return m_nWandFenster; }

    double m_dUntererLattenabstand = 0.0;

private:
    int m_nWandFenster = 1;
};
DECLARE_RUNTIME_CLASS_OF(CFensterMakro)

class CTuerMakro : public CAuswechslungsMakro
{
    DECLARE_SERIAL(CTuerMakro)
public:
    CTuerMakro() = default;
    CTuerMakro(const CTuerMakro& andere) = default;
    CTuerMakro(const Double& breite, const Double& laenge, const Double& hoehe, int nTuerArt);

    // After the opening macro's part a version word (1) and the door kind.
    void Serialize(CArchive& ar) override;

    int GetMakroTyp() const override { return kTuerMakro; }
    // The body of version 2: its version word, the shape kind, width, length, height, the door kind.
    void SaveMakro(CArchive& ar) override;
    void LoadMakro(CArchive& ar) override;
    BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const override;
    // The door's frame with its opening sign and the frame line at its hinge side, 0.1 in from the
    // right for kinds 1 and 3, else from the left.
    BOOL BuildGOArray(const CZeichenBereich* pBereich, CGraphObjArray* pArray) const override;

    BOOL IsTuerMakro() const override { return TRUE; }
    void SetTuerArt(int nTuerArt) { m_nTuerArt = nTuerArt; }
    int GetTuerArt() const { return m_nTuerArt; }

private:
    int m_nTuerArt = 1;
};
DECLARE_RUNTIME_CLASS_OF(CTuerMakro)

// The macro of a window or door file: null for a file of another kind, another maker's, a damaged
// or unreadable one; never raises.
CRefPointer<CFensterMakro> LadeFensterMakro(const CString& strPfad);
CRefPointer<CTuerMakro> LadeTuerMakro(const CString& strPfad);
