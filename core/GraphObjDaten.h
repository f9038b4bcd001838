// CGraphObjDaten: the display data of a graphic object: status bits, pen and layer numbers, a colour
// of its own, the area id it was made for, the model objects it shows and its link chain. A graphic
// object makes it on first use.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"
#include "platform/base/ColorRef.h"

#include <memory>

class CDataBaseObject;
class CGraphObj;

class CGraphObjDaten : public CRefObject
{
public:
    // Status bits; the ones not named here belong to the classes and sheets that use them.
    enum : DWORD
    {
        GO_AUSGEWAEHLT = 0x0001,
        GO_GESPERRT = 0x0002,
        GO_VORAUSGEWAEHLT = 0x0004,
        GO_ABWAHL = 0x0008,
        GO_WEISS = 0x0010,
        GO_PUNKTIERT = 0x0020,
        GO_SICHTBAR = 0x0080,
        GO_INVERTIERT = 0x0200,
        GO_OHNE_RECHTECK = 0x0800,
        GO_VERDECKT = 0x1000,
        GO_ALTE_FLAGGEN = 0x4000
    };
    // Pen numbers beside the table's: record 0 in the object's own colour, and the owner's pen.
    static constexpr WORD kEigeneFarbe = 9998;
    static constexpr WORD kVomOwner = 9999;

    CGraphObjDaten();
    ~CGraphObjDaten() override;

    // The records alive in the process.
    static int GetAnzahl();

    // The holder is made on first use; the area id in it may still be null.
    CRefPointer<CObject>& GetBereichsIDHalter();
    BOOL HatBereichsID() const { return m_pBereichsID && m_pBereichsID->GetObject(); }
    // Index base 1.
    Feld_Ptr<CDataBaseObject>& GetBezugsObjekte();
    CPtr<CGraphObj>& GetVorgaenger();
    CPtr<CGraphObj>& GetNachfolger();

    COLORREF m_Farbe = 0;
    DWORD m_Status = GO_SICHTBAR;
    WORD m_Stift = kVomOwner;
    WORD m_Layer = kVomOwner;
    DWORD m_Extra = 0;
    int m_Tag = 0;
    // 0 model, 1 drawing, 2 sheet, 3 device pixels.
    int m_KoordinatenArt = 0;

private:
    std::unique_ptr<CRefPointer<CObject>> m_pBereichsID;
    std::unique_ptr<Feld_Ptr<CDataBaseObject>> m_pBezugsObjekte;
    std::unique_ptr<CPtr<CGraphObj>> m_pVorgaenger;
    std::unique_ptr<CPtr<CGraphObj>> m_pNachfolger;
};
