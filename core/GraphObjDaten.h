// CGraphObjDaten: the display data of a drawable object, made on first use: pen, drawing layer,
// custom colour, status bits, the kind of its coordinates, a tag, the model objects it shows and
// the identifier of the work area it was made for. The stored graphic part of persistent objects
// carries them; the graphic-objects subsystem draws with them.
#pragma once

#include "core/FeldPtr.h"
#include "core/RefPointer.h"

#include <memory>

class CDataBaseObject;

class CGraphObjDaten : public CRefObject
{
public:
    // A pen or layer number that takes the owner's.
    static constexpr WORD kVomOwner = 9999;
    enum : DWORD
    {
        StatusSichtbar = 0x0080,
        // Objects read from old streams whose flag word was set.
        StatusAlteFlags = 0x4000
    };

    CGraphObjDaten() = default;
    ~CGraphObjDaten() override;
    CGraphObjDaten(const CGraphObjDaten&) = delete;
    CGraphObjDaten& operator=(const CGraphObjDaten&) = delete;

    // The model objects the graphic object shows, made on first access.
    Feld_Ptr<CDataBaseObject>& GetBezugsObjekte();

    DWORD m_nFarbe = 0;
    DWORD m_nStatus = StatusSichtbar;
    WORD m_nStift = kVomOwner;
    WORD m_nLayer = kVomOwner;
    LONG m_nMarke = 0;
    // 0 model, 1 drawing, 2 sheet, 3 device pixels.
    LONG m_nKoordinatenArt = 0;
    // The identifier of the work area the object was made for (the drawings' CBereichsID), or none.
    CRefPointer<CObject> m_pBereichsID;

private:
    std::unique_ptr<Feld_Ptr<CDataBaseObject>> m_pBezuege;
};

// The drawings make the work-area identifiers that a stored graphic part reads back; until they
// register their maker, a stored identifier is refused as an unknown class.
using BereichsIDMacher = CObject* (*)();
void SetBereichsIDMacher(BereichsIDMacher pfnMacher);
