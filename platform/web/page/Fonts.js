// The Song face of the page's texts where the machine has none of its own: the program starts only
// once its texts can be drawn in a Chinese face, so that none is ever drawn as empty boxes.
// Where one of the machine's Song faces is there, nothing is fetched.

var LibraryZenkaroFonts = {
  $ZKFonts__postset: 'addOnPreRun(ZKFonts.prepare);',
  $ZKFonts: {
    // The family that the page's font lists name last before the generic serif (Pixels.js,
    // zenkaro.css), which is the site's cut of the desktop's face.
    family: 'Zenkaro Song',
    file: 'fonts/zenkaro-song.woff2',
    // The faces of those lists, by their full and PostScript names, as local() finds them.
    machineFaces: ['AR PL UMing CN', 'UMingCN', 'AR PL UMing TW', 'UMingTW', 'AR PL UMing HK',
                   'UMingHK', 'SimSun', 'NSimSun', '宋体', 'Songti SC Regular',
                   'STSongti-SC-Regular', 'Noto Serif CJK SC', 'NotoSerifCJKsc-Regular',
                   'Source Han Serif SC', 'SourceHanSerifSC-Regular'],
    // Holds the program's start until a Song face of the machine is found, or else the site's has
    // loaded. Should the site's fail to load, the program starts all the same and says why its
    // texts may not show.
    prepare: function() {
      addRunDependency('zk-song-face');
      var local = ZKFonts.machineFaces.map(function(name) { return 'local("' + name + '")'; });
      new FontFace('Zenkaro Machine Song', local.join(', ')).load().catch(function() {
        var face = new FontFace(ZKFonts.family, 'url("' + ZKFonts.file + '") format("woff2")');
        return face.load().then(function(loaded) { document.fonts.add(loaded); });
      }).catch(function(error) {
        console.warn('Zenkaro: this machine has no Chinese Song face and ' + ZKFonts.file +
                     ' did not load (' + error + '): the texts may show as boxes.');
      }).then(function() { removeRunDependency('zk-song-face'); });
    }
  }
};

autoAddDeps(LibraryZenkaroFonts, '$ZKFonts');
mergeInto(LibraryManager.library, LibraryZenkaroFonts);
