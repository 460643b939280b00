#pragma once

// The number of threads this process runs.
long ThreadCount();
