#include "model/quantities/DachEintraege.h"

void CMEXDachflaechenEintrag::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXTraufschalung::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXTraufschalungWaagrecht::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXRauheSchalung::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXStellbretter::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXDacheindeckungPfannen::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXPfannenEintrag::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXKonterlattung::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXFirstabschlusskappen::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXWalmabschlusskappen::Berechne()
{
    LoescheMenge();
    m_bBerechnet = true;
}

void CMEXDachDaemmung::Berechne()
{
    m_Zeilen.LoescheAlle();
    m_bBerechnet = true;
}
