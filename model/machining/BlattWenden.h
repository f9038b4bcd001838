// CBlatt_wenden: the turn of a machining to another side of its members ("Change work side").
// Constructing it turns the machining once, by its turn step, and recomputes its members; the object
// is a temporary.
#pragma once

class CBaseBearbeitung;

class CBlatt_wenden
{
public:
    explicit CBlatt_wenden(CBaseBearbeitung* pBearbeitung);
    virtual ~CBlatt_wenden() = default;
    CBlatt_wenden(const CBlatt_wenden&) = delete;
    CBlatt_wenden& operator=(const CBlatt_wenden&) = delete;
};
