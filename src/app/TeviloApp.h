#pragma once

#include <QWidget>

namespace tevilo {

class TeviloApp : public QWidget
{
    Q_OBJECT
public:
    explicit TeviloApp(QWidget* parent = nullptr);
};

} // namespace tevilo
