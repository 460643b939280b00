// Runs before the game starts: the save folder (where the game finds it through HOME) is kept in the browser's
// storage (IndexedDB), read back here before the game reads its save file.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/home/web_user/.local/share';
  FS.mkdirTree(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('save-folder');
  FS.syncfs(true, function (error) {
    if (error) console.warn('aerovinta: the saved games could not be read from the browser storage', error);
    removeRunDependency('save-folder');
  });
  // One copy to the storage at a time; a save during a copy is copied once that one ends.
  var copying = false, again = false;
  Module.persistSaveFolder = function () {
    if (copying) { again = true; return; }
    copying = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('aerovinta: the game could not be saved to the browser storage', error);
      copying = false;
      if (again) { again = false; Module.persistSaveFolder(); }
      else if (Module.onSaveFolderPersisted) Module.onSaveFolderPersisted();
    });
  };
});
