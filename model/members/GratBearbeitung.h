// CGratBearbeitung: the automatic machinings of a hip or valley rafter member, which the building
// computation's automatic pass gives every member of kind 1188: its eaves-boarding notch and ridge
// gap (the roof layers attach them), and its birdsmouth notches while the notch details are shown.
// Made on the stack; its constructor does the work.
#pragma once

class CHolz;

class CGratBearbeitung
{
public:
    explicit CGratBearbeitung(CHolz& holz);
    virtual ~CGratBearbeitung() = default;
    CGratBearbeitung(const CGratBearbeitung&) = delete;
    CGratBearbeitung& operator=(const CGratBearbeitung&) = delete;
};
