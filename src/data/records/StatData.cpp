// The statistics record's version restamp, its whole migration.
#include "data/records/StatData.h"

void StatData::BeforeLoad() { curVersion = Version; }

void StatData::AfterLoad() {
    if (Version == curVersion) return;
    Version = curVersion;
    Save();
}
