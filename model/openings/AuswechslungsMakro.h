// CAuswechslungsMakro: the shape and main measures of an opening, which every opening holds and
// which the window and door macros (FensterMakro.h) save to files of their own so that the user can
// place the same opening again. Its two shapes are the opening's left and right half (Form.h).
#pragma once

#include "model/macros/Makro.h"
#include "model/openings/Form.h"
#include "values/Double.h"
#include "values/Int.h"

class CGraphObjArray;

class CAuswechslungsMakro : public CMakro
{
    DECLARE_SERIAL(CAuswechslungsMakro)
public:
    // The shape kinds a macro's halves are made of.
    enum FormArt
    {
        kRechteck = 1,
        kDreieck = 2,
        kViereck = 3,
        kFuenfeck = 4
    };

    // Everything unset, no shapes.
    CAuswechslungsMakro() = default;
    // Kind, width, length and height, and copies of the shapes; the further values stay unset.
    CAuswechslungsMakro(const CAuswechslungsMakro& andere);
    // A rectangle of the measures, without shapes; with bInDataBase it enters the project store.
    CAuswechslungsMakro(const Double& breite, const Double& laenge, const Double& hoehe,
                        BOOL bInDataBase = FALSE);
    // SetFormArt of the kind.
    explicit CAuswechslungsMakro(int nFormArt);
    CAuswechslungsMakro& operator=(const CAuswechslungsMakro&) = delete;

    // After the macro's part a version word (5). Version 5 begins with the three further lengths
    // and the four further integers, versions from 4 on then hold the shape kind, from 3 on the two
    // shapes, and every version ends with width, length and height.
    void Serialize(CArchive& ar) override;

    // "w/l" in centimetres, as MassVorschau writes it; no colour of its own.
    BOOL GetVorschauText(CString& text, DWORD& dwFarbe) const override;
    virtual BOOL IsFensterMakro() const { return FALSE; }
    virtual BOOL IsWandFensterMakro() const { return FALSE; }
    virtual BOOL IsDachFensterMakro() const { return FALSE; }
    virtual BOOL IsTuerMakro() const { return FALSE; }

    // The kind with width, length and height cleared; kinds 1 to 4 get two new shapes of the kind,
    // the rectangle's right half inactive (its outline is the left half alone).
    void SetFormArt(int nFormArt);
    int GetFormArt() const { return m_FormArt.m_Value; }
    BOOL IsRechteck() const { return m_FormArt.m_Value == kRechteck; }
    void GetMasse(Double& breite, Double& laenge, Double& hoehe) const;
    void SetMasse(const Double& breite, const Double& laenge, const Double& hoehe);
    // Width and length from the outline of the two shapes (0 without them); the height 0.
    void MasseAusForm();
    // Same kind, and for kinds other than the rectangle halves equal in pairs; a half missing on
    // both sides counts as equal.
    BOOL FormGleich(const CAuswechslungsMakro& andere) const;
    // The outline of the two shapes as lines into the array; FALSE without them.
    BOOL ZeichneForm(CGraphObjArray& objekte) const;
    CForm* GetAussenForm() const { return m_pAussenForm; }
    CForm* GetInnenForm() const { return m_pInnenForm; }

    Int m_FormArt;
    // The opening's width; its length, along the slope for a roof window, the opening's height for
    // a wall window or a door; its reference height: the upper edge's for a roof window, the lower
    // edge's for a wall window or a door.
    Double m_Breite;
    Double m_Laenge;
    Double m_Hoehe;

    // The further values the window macro's pages edit. The members around an opening read them
    // as its grooves: added to every groove's depth value and how far every groove reaches beyond
    // the opening at both its ends, the groove's width and depth; a groove or slot at the opening's
    // first side (at its reference point) and at its second side (the reference point plus its
    // width along the wall), in the top face of the member under it and in the bottom face of the
    // one over it (0 is off).
    Double m_NutVersatz;
    Double m_NutBreite;
    Double m_NutTiefe;
    Int m_ErsteSeite;
    Int m_ZweiteSeite;
    Int m_Unten;
    Int m_Oben;

protected:
    // The two halves from the stored form: any shape class, nothing else.
    void SerializeFormen(CArchive& ar);

    CRefPointer<CForm> m_pAussenForm;
    CRefPointer<CForm> m_pInnenForm;
};
DECLARE_RUNTIME_CLASS_OF(CAuswechslungsMakro)
