// One release entry of the software-information service.
#pragma once

#include <QString>

namespace Corvane {

// Plain value type; fields are named after the reply keys.
struct SoftwareInfo
{
    QString p_name;
    QString description;
    QString p_model;
    int p_id = 0;
    int p_category = 0;
    int p_category_s = 0;
    QString version;
    QString download_global;
    QString download_ftp;
    QString url;
    QString status;
    QString show_date;
    QString country;
};

} // namespace Corvane
