#pragma once

#include "calc/widgets/ResultPage.h"
#include "params/NamedValueStore.h"

namespace zef {

// The glazing page: the required glazing areas for the two categories of boiler room, each shown
// as the text of its named value. It computes nothing.
class GlazingPage : public ResultPage {
    Q_OBJECT

public:
    GlazingPage(NamedValueStore& store, QWidget* parent);

    void Refresh() override;

private:
    NamedValueStore::Binding smallRooms_;
    NamedValueStore::Binding builtInRooms_;
    NumberField* smallRoomsField_;
    NumberField* builtInRoomsField_;
};

}  // namespace zef
