// CDBText: the text kept in the project store: user texts on sheets, elevation marks and the labels
// model objects keep beside themselves. It adds its stored form and the search for an equal stored
// text to the text graphic object.
#pragma once

#include "graphics/objects/GOText.h"

class CBereichsID;

class CDBText : public CGOText
{
    DECLARE_SERIAL(CDBText)
public:
    static constexpr WORD kVersion = 7;
    // Flags of a text the archive makes: left, bottom and bit 0x80.
    static constexpr DWORD kArchivFlags = 0x92;
    // A hidden text is stored with this added to its mark type.
    static constexpr int kVerborgenMarke = 1000;

    // For the archive: not in the store (the loader adds it).
    CDBText();
    // Each form makes the text of the same form and puts it into the store, kept there.
    CDBText(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CString& text,
            const CPunkt& position, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt);
    CDBText(const CBereichsID& id, int nArt, COLORREF farbe, WORD wLayer, const CLogfont& logfont,
            const CString& text, const CPunkt& position, double dWinkel, DWORD dwFlags, int nPositionsArt);
    CDBText(const CBereichsID& id, int nArt, WORD wStift, WORD wLayer, const CString& text, const CPunkt& p1,
            const CPunkt& p2, double dWinkel, int nSchriftStift, DWORD dwFlags, int nPositionsArt);
    ~CDBText() override = default;

    // Version 7; reads versions 1 to 7, another version is a bad schema.
    void Serialize(CArchive& ar) override;
    BOOL GetAbstand2(const CZeichenBereich* pBereich, const CPunkt2D* pPunkt, double* pAbstand) override
    {
        return GetAbstand(pBereich, pPunkt, pAbstand);
    }

    // Another stored text with the same area id, linked objects (as sets), kind number and text
    // (letter case counts): the pointer is set to it and, with bLoeschen, the given text leaves the
    // store. False, the pointer unchanged, without one. An empty pointer raises the null-pointer
    // error as soon as a stored text is compared with it.
    static BOOL FindInDataBase(CRefPointer<CDBText>& pText, BOOL bLoeschen);

private:
    // After reading or writing: a pen out of the table becomes 0, a hidden mark becomes the text's
    // own hidden bit.
    void NachArchiv();
};
DECLARE_RUNTIME_CLASS_OF(CDBText)
