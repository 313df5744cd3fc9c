<tileset tilewidth="10" tileheight="30" tilecount="1" columns="0">
 <tileoffset x="1" y="2"/>
 <tile id="2"><image source="../src/goal.png"/></tile>
</tileset>
