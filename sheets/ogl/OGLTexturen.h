// The texture table of an OpenGL sheet: which file each texture slot holds. Slots 0 to 66 are the
// pens' textures, 67 to 499 the files named by faces (taken on first use), and slot n + 500 the
// end-grain partner of slot n.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "core/RuntimeClassOf.h"
#include "platform/base/String.h"
#include "values/Int.h"

class COGL_Texture : public CRefObject
{
public:
    COGL_Texture(unsigned nName, const CString& strDatei) : m_nName(nName), m_strDatei(strDatei) {}
    unsigned GetName() const { return m_nName; }
    const CString& GetDatei() const { return m_strDatei; }

private:
    unsigned m_nName = 0;
    CString m_strDatei;
};
DECLARE_RUNTIME_CLASS_OF_AS(COGL_Texture, RUNTIME_CLASS(CRefObject))
DECLARE_REFOBJECTARRAY_NAME(COGL_Texture, "CRefObjectArray_COGL_Texture")

class COGL_Texturen : public CRefObject
{
public:
    static constexpr int kSlots = 1000;
    static constexpr int kStifte = 67;
    static constexpr int kErsteDatei = 67;
    static constexpr int kLetzteDatei = 499;
    static constexpr int kKopfVersatz = 500;

    COGL_Texturen();
    // The GL name of the lowest slot holding exactly this file (bytes compared), 0 when none.
    unsigned Suche(const CString& strDatei) const;
    // The next slot for a file texture: the counter steps on and stays within 67 to 499, so that
    // slot 499 is reused once the others are taken.
    int NeueNummer();
    // Puts the entry into the slot, releasing the one it held; slots out of range are ignored.
    void Setze(int nSlot, unsigned nName, const CString& strDatei);
    // All entries empty, the counter 0.
    void Leeren();
    // The file of the slot, empty when it holds none.
    CString GetDatei(int nSlot) const;

private:
    CRefObjectArray<COGL_Texture> m_Eintraege{0};
    Int m_nZaehler;
};
